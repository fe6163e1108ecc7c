#include "common/ui/testing/template_fit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <fstream>

#include "common/ui/model/resources.h"
#include "common/ui/model/template_texts.h"
#include "common/ui/model/text_code.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/text.h"
#include "common/ui/testing/widget_audit.h"

namespace ui::testing {

namespace {

bool has_text(ControlKind k) {
  switch (k) {
    case ControlKind::kLabel:
    case ControlKind::kButton:
    case ControlKind::kDefaultButton:
    case ControlKind::kRadio:
    case ControlKind::kCheck:
    case ControlKind::kGroupBox: return true;
    default: return false;
  }
}

// The text as the control draws it: a mnemonic's '&' is not drawn.
QString drawn(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

int widest_line(const QFontMetrics& fm, const QString& text) {
  int w = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) w = std::max(w, fm.horizontalAdvance(line));
  return w;
}

template <class Button>
int button_room(Button& b, QStyle::SubElement contents) {
  QStyleOptionButton opt;
  opt.initFrom(&b);
  opt.rect = b.rect();
  opt.text = b.text();
  return b.style()->subElementRect(contents, &opt, &b).width();
}

}  // namespace

std::string template_text(const TemplateEntry& entry, const ControlSpec& c) {
  if (entry.text_of != nullptr)
    if (const char* own = entry.text_of(entry.spec->id, c)) return own;
  return c.text != nullptr ? std::string(ui::translated(*entry.spec, c.text)) : std::string();
}

TextFit fit_of(const DialogSpec& spec, const ControlSpec& c, const std::string& bytes) {
  QWidget host;
  host.setFont(ui::qt::template_font(spec));
  const ui::DialogUnits u = ui::qt::dialog_units(host.font());
  const QRect r(u.x(c.x), u.y(c.y), u.x(c.cx), u.y(c.cy));
  const QString text = ui::qt::text(bytes);
  const QFontMetrics fm(host.font());
  TextFit f;
  f.need = widest_line(fm, drawn(text));
  switch (c.kind) {
    case ControlKind::kLabel: {
      QLabel l(text, &host);
      l.setGeometry(r);
      const int width = l.contentsRect().width() - 2 * l.margin();
      if (ui::qt::label_wraps(c)) {
        // Broken into lines at the box's width: the lines' height against
        // the box's (a word wider than the box stays wider).
        const QRect lines =
            fm.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, drawn(text));
        if (lines.width() > width) {
          f.room = width;
          f.need = lines.width();
        } else {
          f.room = r.height();
          f.need = lines.height();
        }
        break;
      }
      f.room = width;
      // Lines under one another need the box's height as well.
      const int count = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
      if (count > 1 && count * fm.height() > r.height() + fm.height() / 4) f.room = std::min(f.room, -1);
      break;
    }
    case ControlKind::kButton:
    case ControlKind::kDefaultButton: {
      QPushButton b(text, &host);
      b.setGeometry(r);
      f.room = button_room(b, QStyle::SE_PushButtonContents);
      break;
    }
    case ControlKind::kCheck: {
      QCheckBox b(text, &host);
      b.setGeometry(r);
      f.room = button_room(b, QStyle::SE_CheckBoxContents);
      break;
    }
    case ControlKind::kRadio: {
      QRadioButton b(text, &host);
      b.setGeometry(r);
      f.room = button_room(b, QStyle::SE_RadioButtonContents);
      break;
    }
    case ControlKind::kGroupBox: {
      QGroupBox g(text, &host);
      g.setGeometry(r);
      QStyleOptionGroupBox opt;
      opt.initFrom(&g);
      opt.rect = g.rect();
      opt.text = text;
      opt.textAlignment = Qt::AlignLeft;
      opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
      const QRect label = g.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, &g);
      // The title row keeps the frame's indent at both ends.
      f.room = r.width() - 2 * std::max(label.left(), 0);
      break;
    }
    default: f.room = f.need; break;
  }
  return f;
}

void audit_template(TextAudit& audit, const TemplateEntry& entry, std::vector<std::string>& faults) {
  if (entry.texts != nullptr) entry.texts();
  const DialogSpec& spec = *entry.spec;
  const std::string where = "template " + std::to_string(spec.id);
  for (const ControlSpec& c : spec.controls) {
    // A box of a dialog unit shows nothing (a default button kept out of sight).
    if (!has_text(c.kind) || c.cx <= 1 || c.cy <= 1) continue;
    const std::string bytes = template_text(entry, c);
    if (bytes.empty()) continue;
    const std::string at = where + " control " + std::to_string(c.id);
    const std::string utf8 = decode_interface(bytes).utf8;
    // Read whole in the language; a program's English text in the Japanese
    // interface is its language tests' to owe, not the measure's.
    audit.decoded(at, utf8, false);
    const TextFit f = fit_of(spec, c, bytes);
    if (!f.fits())
      faults.push_back(at + " \"" + utf8 + "\": needs " + std::to_string(f.need) + " px of " +
                       std::to_string(f.room));
  }
}

bool audit_templates_to_file(const std::string& file) {
  TextAudit audit(ui::language());
  allow_script_texts(audit);
  std::vector<std::string> faults;
  int templates = 0;
  std::string ids;
  for_each_template([&](const TemplateEntry& e) {
    ++templates;
    ids.append(" ").append(std::to_string(e.spec->id));
    audit_template(audit, e, faults);
  });
  // An English text two modules give other forms, unless each template
  // showing it reads it in its own module's tables.
  audit.translation_conflicts();
  std::ofstream out(file, std::ios::app);
  out << "# templates: " << audit.texts_seen() << " texts\n"
      << "# " << templates << " templates\n"
      << "# ids:" << ids << "\n"
      << audit.report();
  for (const std::string& f : faults) out << f << "\n";
  return static_cast<bool>(out);
}

}  // namespace ui::testing
