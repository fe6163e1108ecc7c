// The port simulation as the simulators call it: the port table's slots of
// the callback record, on a bound target.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/callback_record.h"
#include "debugger/core/menu/session_inputs.h"
#include "debugger/core/object/core.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/load/load_files.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/registers/register_cache.h"

namespace {

using fixture::HostFixture;

inline constexpr uint32_t kPort = 0x000020;

// Plays the simulator's part: a call through the callback table makes the port simulation act, and
// the port's byte in memory holds the value passed between them. table_ and io_ are null until
// open_on or the test itself has started a session.
class Ports : public HostFixture {
 protected:
  void open_on(const char* module) {
    const std::string path = write_setup(
        "ports.sup", std::string("[Debug Type]\nType=1\nVirtual CPU File=") + module + "\nMonitor Load=0\n");
    ASSERT_EQ(DebGetCore()->StartSession(0, path.c_str()), 0) << box_texts();
    table_ = dbg::fill_callback_record().port;
    io_ = &DebGetCore()->io_port();
    // The ports lie in mapped memory.
    const WvdiMapRecord io_area{{0, 0, 0}, 0xFF, 3, {}};
    // The area ends at 0xFF inclusive and so covers kPort and the neighbouring ports the tests
    // use.
    ASSERT_EQ(CallWvdiMapSet(&io_area), 0);
  }
  // Describes a port fed from a file. Tests that use it for an output set the mask as well.
  PortSimulation input(const std::string& file, int text = 1) {
    PortSimulation r;
    r.address.address = kPort;
    r.file = 1;
    r.text = text;
    r.name = file;
    return r;
  }
  // Reads the port's address as a one-byte integer through the engine's memory access, which shows
  // what the last program read delivered.
  uint32_t port_byte() {
    typed_value v{};
    v.kind = kValueInteger;
    v.size = 1;
    const deb_addr a{kPort, 0, 0};
    EXPECT_EQ(mem_read_value(&a, &v), 0);
    return v.value.low;
  }
  // One read of the port by the program, as the simulator tells it.
  int program_reads() {
    const deb_addr a{kPort, 0, 0};
    // The second argument is 1 for a read by the program; the output tests pass 0 for a write. A
    // result of 0 lets the run go on and 1 stops it.
    return table_->port_access(&a, 1, 0, 0);
  }
  const DebPortCallbacks* table_ = nullptr;
  CDebIOPort* io_ = nullptr;
};

TEST_F(Ports, ATextFileFeedsItsValuesOverAndOver) {
  open_on("Wv513f3");
  // A comma and a line end both separate values, and the 3 counts although no line end follows it.
  // Six reads go through the three values twice.
  const std::string data = write_setup("in.txt", "1,2\r\n3");
  ASSERT_EQ(io_->SetInput(input(data)), 0) << err_count();
  std::vector<uint32_t> seen;
  for (int i = 0; i < 6; ++i) {
    ASSERT_EQ(program_reads(), 0) << i << box_texts();
    seen.push_back(port_byte());
  }
  EXPECT_EQ(seen, (std::vector<uint32_t>{1, 2, 3, 1, 2, 3}));
}

TEST_F(Ports, FilesWithoutAValueStopTheRunWith513) {
  open_on("Wv513f3");
  // Separators alone hold no value either. As a feed starts over at the end of its file, such a
  // file has to be recognised, or the search for a value would never finish.
  for (const char* text : {"", ",\r\n,\n"}) {
    // Without this the second file could pass on the first one's message.
    host_.boxes.clear();
    const std::string data = write_setup("empty.txt", text);
    // The file is accepted here; the lack of a value shows at the first read.
    ASSERT_EQ(io_->SetInput(input(data)), 0);
    EXPECT_EQ(program_reads(), 1);
    EXPECT_NE(box_texts().find("*** E4201S: "), std::string::npos) << box_texts();
    EXPECT_NE(box_texts().find(data), std::string::npos);
  }
}

TEST_F(Ports, ASecondSimulationOfAPortReplacesTheFirstInItsPlace) {
  open_on("Wv513f3");
  const std::string a = write_setup("a.txt", "5"), b = write_setup("b.txt", "7");
  PortSimulation other = input(a);
  other.address.address = kPort + 1;
  // This entry for port 0x21 goes in first, so kPort sits at index 1. Setting kPort again must
  // leave the count at 2 and put b.txt at that same index.
  ASSERT_EQ(io_->SetInput(other), 0);
  ASSERT_EQ(io_->SetInput(input(a)), 0);
  ASSERT_EQ(io_->SetInput(input(b)), 0);
  EXPECT_EQ(io_->GetInputCount(), 2);
  PortSimulation got;
  ASSERT_EQ(io_->GetInput(1, got), 0);
  EXPECT_EQ(got.address.address, kPort);
  EXPECT_EQ(got.name, b);
  ASSERT_EQ(program_reads(), 0);
  EXPECT_EQ(port_byte(), 7u);
}

TEST_F(Ports, AnOutputFileGetsSixteenValuesALine) {
  open_on("Wv513f3");
  const std::string out = dir_ + "out.txt";
  PortSimulation r;
  r.address.address = kPort;
  r.file = 1;
  r.text = 1;
  r.mask = 0xFF;
  r.name = out;
  ASSERT_EQ(io_->SetOutput(r), 0);
  const deb_addr a{kPort, 0, 0};
  // Values 0 to 15 fill the first line, and 16 and 17 start the second.
  for (uint32_t v = 0; v < 18; ++v) {
    typed_value t{};
    t.kind = kValueInteger;
    t.size = 1;
    t.value.low = v;
    ASSERT_EQ(mem_write_value(&a, &t), 0);
    ASSERT_EQ(table_->port_access(&a, 0, 0, 0), 0);
  }
  // The session is still open here, so each value must have reached the file by the time its call
  // returned. No separator follows the last value.
  EXPECT_EQ(read_file(out),
            "H'00,H'01,H'02,H'03,H'04,H'05,H'06,H'07,H'08,H'09,H'0A,H'0B,H'0C,H'0D,H'0E,H'0F\n"
            "H'10,H'11");
}

TEST_F(Ports, AnInputsDataFileIsNeverAnOutput) {
  open_on("Wv513f3");
  const std::string data = write_setup("both.txt", "1,2\n");
  ASSERT_EQ(io_->SetInput(input(data)), 0);
  PortSimulation r = input(data);
  // A different port, so that the refusal can come from the shared file alone.
  r.address.address = kPort + 2;
  EXPECT_EQ(io_->SetOutput(r), -1);
  EXPECT_EQ(err_number_at(0), 516u);
  // The contents are intact, so the refusal came before anything opened the file for writing and
  // emptied it.
  EXPECT_EQ(read_file(data), "1,2\n");
}

// What a call answers, or nullopt when it waited: the FIFO's other end
// is then opened, so that the waiting call returns and the test ends.
template <typename Call>
std::optional<int> answer_without_waiting(const std::string& fifo, int other_end, Call call) {
  // The call runs on a thread of its own, because opening a FIFO blocks until its other end is
  // open too.
  std::future<int> answer = std::async(std::launch::async, call);
  if (answer.wait_for(std::chrono::seconds(3)) == std::future_status::ready) return answer.get();
  // O_NONBLOCK keeps this open from waiting in its turn. other_end is the direction opposite to
  // the call's: O_WRONLY when the call reads, O_RDONLY when it writes.
  const int fd = ::open(fifo.c_str(), other_end | O_NONBLOCK);
  answer.wait();
  if (fd >= 0) ::close(fd);
  // An empty optional equals no number, so a call that waited fails its caller's comparison.
  return std::nullopt;
}

TEST_F(Ports, AFifoOrAFolderIsNoDataFile) {
  open_on("Wv513f3");
  const std::string fifo = dir_ + "values.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(answer_without_waiting(fifo, O_WRONLY, [&] { return io_->SetInput(input(fifo)); }), -1);
  EXPECT_EQ(err_number_at(0), 515u);
  err_clear();
  EXPECT_EQ(io_->SetInput(input(dir_)), -1);
  EXPECT_EQ(err_number_at(0), 515u);
  err_clear();

  // An output on a FIFO nobody reads stops the run with its message.
  PortSimulation r = input(fifo);
  r.mask = 0xFF;
  // Setting the output succeeds, as the file is not tried until the program writes to the port.
  ASSERT_EQ(io_->SetOutput(r), 0);
  const deb_addr a{kPort, 0, 0};
  EXPECT_EQ(answer_without_waiting(fifo, O_RDONLY, [&] { return table_->port_access(&a, 0, 0, 0); }), 1);
  EXPECT_NE(box_texts().find(fifo), std::string::npos) << box_texts();
}

// An output port's file that cannot be written stops the run with its
// name and why, for each thing that can stand in its way.
TEST_F(Ports, AnOutputFileThatCannotBeMadeIsToldWhy) {
  open_on("Wv513f3");
  const std::string folder = dir_ + "out.dir", fifo = dir_ + "out.fifo";
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string name;
    const char* reason;
  } cases[] = {{folder, "Is a folder"}, {fifo, "Is a FIFO"}, {dir_ + "no/such/out.txt", "No such file or directory"}};
  for (const auto& c : cases) {
    // Each case starts with no ports, so the previous file plays no part in the next message.
    ASSERT_EQ(io_->ClearAll(), 0);
    PortSimulation r = input(c.name);
    r.mask = 0xFF;
    ASSERT_EQ(io_->SetOutput(r), 0) << c.name;
    host_.boxes.clear();
    const deb_addr a{kPort, 0, 0};
    // The FIFO's path is passed in every case but matters just where the call waits.
    EXPECT_EQ(answer_without_waiting(fifo, O_RDONLY, [&] { return table_->port_access(&a, 0, 0, 0); }), 1) << c.name;
    const std::string line = "\"" + c.name + "\" (" + c.reason + ")";
    EXPECT_NE(box_texts().find(line), std::string::npos) << box_texts();
  }
}

// The loaded program is read while the session lasts: no output port
// writes over it, whether it was loaded before the port was set or after.
TEST_F(Ports, AnOutputPortNeverWritesOverTheLoadedProgram) {
  open_on("Wv513f3");
  const std::string program = write_setup("prog.abs", "program bytes");
  PortSimulation r = input(program);
  r.mask = 0xFF;
  // First order: the program is loaded already, so setting the port is refused at once with 515.
  DebSetLoadedModuleInput(program);
  EXPECT_EQ(io_->SetOutput(r), -1);
  EXPECT_EQ(err_number_at(0), 515u);
  err_clear();
  DebSetLoadedModuleInput("");
  // Second order: with no program loaded the port is accepted, and the check has to come at the
  // write, after the load.
  ASSERT_EQ(io_->SetOutput(r), 0);
  DebSetLoadedModuleInput(program);
  const deb_addr a{kPort, 0, 0};
  EXPECT_EQ(table_->port_access(&a, 0, 0, 0), 1) << "the run stops";
  EXPECT_NE(box_texts().find(program), std::string::npos) << box_texts();
  DebSetLoadedModuleInput("");
  EXPECT_EQ(read_file(program), "program bytes");
}

TEST_F(Ports, TimersExpireOnceAndAreToldToTheCommonModule) {
  open_on("Wv513f3");
  EXPECT_EQ(io_->SetTimeout(3, 0, 100, 1), 1);
  // Timer numbers stop at 31, so 32 is refused with 0; so is a last argument of 0 in the next
  // line.
  EXPECT_EQ(io_->SetTimeout(32, 0, 100, 1), 0);
  EXPECT_EQ(io_->SetTimeout(4, 0, 100, 0), 0);
  // 100 - 60 leaves 40, so nothing has expired yet. The next 40 ends timer 3, and the 40 after
  // that must not report it again.
  EXPECT_EQ(table_->count_down_timers(60), 1);
  EXPECT_TRUE(ide_->timeouts.empty());
  table_->count_down_timers(40);
  table_->count_down_timers(40);
  EXPECT_EQ(ide_->timeouts, std::vector<int32_t>{3});
  for (int32_t t : {5, 6}) io_->SetTimeout(t, 1, 0, 1);
  EXPECT_EQ(io_->ClearTimeout(5), 1);
  EXPECT_EQ(io_->timer(5).active, 0);
  EXPECT_EQ(io_->timer(6).active, 1);
  // -1 clears every timer, and so also timer 6, which clearing 5 had left active.
  EXPECT_EQ(io_->ClearTimeout(-1), 1);
  EXPECT_EQ(io_->timer(6).active, 0);
  EXPECT_EQ(io_->ClearTimeout(32), 0);
}

TEST_F(Ports, TheFastSimulatorDeliversItsOwnInterrupts) {
  open_on("Wv513f3");
  EXPECT_EQ(table_->hold_flag(), 1);
  EXPECT_EQ(table_->take_interrupt_request(), -1);
}

TEST_F(Ports, DeliveryFollowsTheTargetsAnswer) {
  open_on("Wd513s1");
  // The expected value is asked of the target itself, so the test holds whichever answer the
  // module gives.
  EXPECT_EQ(table_->hold_flag(), CallWvdiEnvCheckExternalInterrupt(0) == 1 ? 1 : 0);
}

// A simulator that leaves its external interrupts to the debugger: the
// scripted target as a simulator, levels and mask from its script.
TEST_F(Ports, TheDebuggerRaisesADueRequestAndTheTargetAcknowledgesIt) {
  const std::string script = write_setup(
      "sim.script",
      "WvdiDllGetDebInformation 1\nWvdiEnvReadILMax 7\nWvdiEnvGetInterrupt 0 1=3\nWvdiEnvCheckILM 1\nlog WvdiEnvSetHit\n");
  // Set before the session starts, since starting it loads the scripted module. The log line in
  // the script makes the acknowledge call appear on stderr, which is captured for the last check.
  setenv("M513_SCRIPTED_EMULATOR", script.c_str(), 1);
  const std::string path = write_setup("sim.sup", "[Debug Type]\nType=1\nVirtual CPU File=Wd513e1\nMonitor Load=0\n");
  ::testing::internal::CaptureStderr();
  ASSERT_EQ(DebGetCore()->StartSession(0, path.c_str()), 0) << box_texts();
  table_ = dbg::fill_callback_record().port;
  io_ = &DebGetCore()->io_port();
  EXPECT_EQ(table_->hold_flag(), 0);
  ASSERT_GT(io_->ext_int_count(), 12);
  // An interval of 0 cycles is refused with 21. The next call fails on its number instead, as
  // valid ones end at the count minus 1, and its error is second in the list because nothing was
  // cleared between.
  EXPECT_EQ(io_->SetExtInt(12, 1, 0, 0), -1);
  EXPECT_EQ(err_number_at(0), 21u);
  EXPECT_EQ(io_->SetExtInt(io_->ext_int_count(), 1, 10, 0), -1);
  EXPECT_EQ(err_number_at(1), 769u);
  err_clear();
  ASSERT_EQ(io_->SetExtInt(12, 1, 100, 0), 0);
  // 60 of the 100 cycles have passed, so 40 remain and no request is due.
  table_->advance_cycles(60);
  EXPECT_EQ(table_->cycles_to_next_event(), 40);
  EXPECT_EQ(table_->take_interrupt_request(), -1);
  // Now 110 cycles have passed. The remaining time stops at 0 instead of going negative, and the
  // request can be taken.
  table_->advance_cycles(50);
  EXPECT_EQ(table_->cycles_to_next_event(), 0);
  EXPECT_EQ(table_->take_interrupt_request(), 12);
  EXPECT_EQ(table_->ack_interrupt(12), 0);
  // The request was set for one delivery, so acknowledging it frees the entry and nothing more is
  // due.
  EXPECT_EQ(io_->ext_int(12).mode, 0u);
  EXPECT_EQ(table_->take_interrupt_request(), -1);
  EXPECT_EQ(table_->ack_interrupt(io_->ext_int_count()), -1);
  EXPECT_EQ(err_number_at(0), 769u);
  err_clear();
  DebGetCore()->EndSession();
  unsetenv("M513_SCRIPTED_EMULATOR");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "WvdiEnvSetHitInterrupt(12)\n");
}

TEST(PortTable, The4097thPortOfADirectionIsRefused) {
  CDebIOPort io;
  PortSimulation r;
  // Ports 0 to kPortTableSize - 1 fill the output table exactly; the next new address gets error
  // 773. The input count stays 0, as each direction has its own table.
  for (uint32_t i = 0; i < kPortTableSize; ++i) {
    r.address.address = i;
    ASSERT_EQ(io.SetOutput(r), 0) << i;
  }
  r.address.address = kPortTableSize;
  EXPECT_EQ(io.SetOutput(r), -1);
  EXPECT_EQ(err_number_at(0), 773u);
  EXPECT_EQ(io.GetOutputCount(), static_cast<int>(kPortTableSize));
  EXPECT_EQ(io.GetInputCount(), 0);
  err_clear();
}

}  // namespace

namespace {

TEST_F(Ports, APortWithoutAFileAsksTheUserAndCancelStopsTheRun) {
  open_on("Wv513f3");
  PortSimulation r;
  r.address.address = kPort;
  r.mask = 0x0F;
  ASSERT_EQ(io_->SetInput(r), 0);
  // One answer for two reads. The first gives 0x3C & 0x0F = 0x0C through the mask; the second
  // finds none left, which the host returns as a cancel.
  host_.typed = {"0x3C"};
  ASSERT_EQ(program_reads(), 0);
  EXPECT_EQ(port_byte(), 0x0Cu);
  EXPECT_EQ(program_reads(), 1);
}

}  // namespace

namespace {

// The interpretive simulator leaves its external interrupts to the
// debugger: at every instruction it takes the due request through the
// port table's slot 0 and, entering the interrupt, acknowledges it through
// slot 1.
TEST_F(Ports, TheInterpretiveSimulatorTakesADueRequestAndAcknowledgesIt) {
  const std::string path = write_setup("s1.sup", "[Debug Type]\nType=1\nVirtual CPU File=Wd513s1\nMonitor Load=0\n");
  ASSERT_EQ(DebGetCore()->StartSession(0, path.c_str()), 0) << box_texts();
  CDebIOPort& io = DebGetCore()->io_port();
  ASSERT_EQ(io.IsDeliveryOff(), 0);
  const WvdiMapRecord ram{{0, 0, 0}, 0xFFFF, 3, {}}, rom{{0xFF0000, 0, 0}, 0xFFFFFF, 7, {}};
  ASSERT_EQ(CallWvdiMapSet(&ram), 0);
  ASSERT_EQ(CallWvdiMapSet(&rom), 0);
  ASSERT_EQ(load_abs((std::string(M513_PROGRAMS) + "/report.abs").c_str(), 0), 0) << err_number_at(0);
  // Clears what loading may have reported, so that the final count speaks for the run.
  err_clear();
  // Request 3 takes its level from ICR 3 (level 2), and its vector (14)
  // leads back into the program's loop.
  constexpr int32_t kRequest = 3;
  ASSERT_EQ(CallWvdiEnvSetIrqIcr(kRequest, kRequest), 0);
  typed_value icr{};
  icr.kind = kValueInteger;
  icr.size = 1;
  icr.value.low = 2;
  // The level byte for request 3 is at 0xB0 + 3 = 0xB3, inside the RAM mapped above.
  const deb_addr icr_at{0xB0 + kRequest, 0, 0};
  ASSERT_EQ(mem_write_value(&icr_at, &icr), 0);
  typed_value vector = icr;
  vector.size = 4;
  vector.value.low = 0xFF8003;
  // Vectors take four bytes each and run downwards from 0xFFFFFC: number 3 + 11 = 14 is at
  // 0xFFFFFC - 56 = 0xFFFFC4, inside the mapped ROM.
  const deb_addr vector_at{0xFFFFFC - 4 * (kRequest + 11), 0, 0};
  ASSERT_EQ(mem_write_value(&vector_at, &vector), 0);
  // Interrupts on, ILM 7, system stack in RAM.
  ASSERT_EQ(reg_write(reg_id_of_name("PS"), 0xE060), 0);
  ASSERT_EQ(reg_write(reg_id_of_name("SSP"), 0x800), 0);

  ASSERT_EQ(io.SetExtInt(kRequest, 1, 100, 0), 0);
  ASSERT_EQ(exec_start(kRunGo, 2, 0, 0), 0);
  // Both loops are bounded, so a run that never stops fails the check below instead of hanging.
  // The program itself loops, which is why it has to be aborted after the first hundred polls.
  for (int i = 0; exec_is_running() && i < 100; ++i) exec_poll();
  exec_abort();
  for (int i = 0; exec_is_running() && i < 1000; ++i) exec_poll();
  ASSERT_EQ(exec_is_running(), 0);
  EXPECT_EQ(io.ext_int(kRequest).mode, 0u) << "acknowledged, the one-shot request is gone";
  uint32_t ps = 0, ssp = 0;
  ASSERT_EQ(reg_read(reg_id_of_name("PS"), &ps), 0);
  ASSERT_EQ(reg_read(reg_id_of_name("SSP"), &ssp), 0);
  EXPECT_EQ(ps >> 13 & 7, 2u) << "the interrupt entered at its ICR's level";
  // The stack grows downwards from 0x800, so a lower pointer means that the interrupt frame is on
  // it.
  EXPECT_LT(ssp, 0x800u) << "its frame pushed";
  EXPECT_EQ(err_count(), 0) << err_number_at(0);
}

}  // namespace
