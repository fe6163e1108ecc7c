// Anchors the windows' libraries: their sources join them from the
// folders of the bases and of each window.
