#include "app/DialogWidgets.h"

#include "app/GroupFrame.h"
#include "app/QtChild.h"
#include "app/TendraIcon.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace {

constexpr int kLineUnits = 8;      // one line of text is 8 vertical dialog units high
constexpr int kCaptionPadding = 12;  // pixels around the caption of a button or group box

// Lines of text a static of this height holds (a box of 15 units holds two).
int AvailableLines(const fw::ControlTemplate& control)
{
    return std::max(1, (control.height + kLineUnits / 2) / kLineUnits);
}

// Whether the control's text fits its box at these dialog units. Measured from the characters'
// advances (no text shaping): this runs for every control of the form before anything is shown.
bool TextFits(const fw::ControlTemplate& control, const shell::DialogUnits& units, const shell::CharAdvances& advances)
{
    const std::string text = shell::WithLineFeeds(std::string(control.text));
    if (text.empty())
        return true;
    const int width = units.X(control.width);
    switch (control.kind) {
    case fw::ControlKind::Static: {
        const std::optional<int> lines = shell::WrappedLineCount(text, width, advances);
        return lines && *lines <= AvailableLines(control);
    }
    case fw::ControlKind::PushButton:
    case fw::ControlKind::GroupBox: {
        std::string caption = text;
        std::erase(caption, '&');
        return shell::TextWidth(caption, advances) + kCaptionPadding <= width;
    }
    default:
        return true;
    }
}

// The advances of the characters the template's texts use (the others stay 0).
shell::CharAdvances AdvancesOf(const QFontMetricsF& metrics, const fw::DialogTemplate& dialog)
{
    shell::CharAdvances advances{};
    std::array<bool, 256> known{};
    for (const fw::ControlTemplate& control : dialog.controls) {
        for (const char c : std::string_view(control.text)) {
            const auto code = static_cast<unsigned char>(c);
            if (!known[code]) {
                known[code] = true;
                advances[code] = static_cast<int>(std::ceil(metrics.horizontalAdvance(QChar(code)) * shell::kSubpixels));
            }
        }
    }
    if (!known[' '])
        advances[' '] = static_cast<int>(std::ceil(metrics.horizontalAdvance(QLatin1Char(' ')) * shell::kSubpixels));
    return advances;
}

constexpr qreal kLeastNotePoints = 6.0;  // a static's text is drawn no smaller to fit its box

// The advances of the characters of one text in a font.
shell::CharAdvances AdvancesOfText(const QFontMetricsF& metrics, std::string_view text)
{
    shell::CharAdvances advances{};
    for (const char c : std::string(text) + ' ') {
        const auto code = static_cast<unsigned char>(c);
        if (advances[code] == 0)
            advances[code] = static_cast<int>(std::ceil(metrics.horizontalAdvance(QChar(code)) * shell::kSubpixels));
    }
    return advances;
}

// Whether a static's text, wrapped to the label's width, fills no more than its height.
bool StaticFits(const std::string& text, const QFont& font, int width, int height)
{
    const QFontMetricsF metrics(font);
    const std::optional<int> lines = shell::WrappedLineCount(text, width, AdvancesOfText(metrics, text));
    return lines && *lines * metrics.lineSpacing() <= height;
}

// A static whose text runs past its box even with the widened units (a long note in a small
// box) is drawn in a smaller font, as large as lets it fit, so that none of it is cut.
void FitStaticText(QLabel& label, const std::string& text)
{
    if (text.empty() || StaticFits(text, label.font(), label.width(), label.height()))
        return;
    QFont font = label.font();
    for (qreal points = font.pointSizeF() - 0.5; points >= kLeastNotePoints; points -= 0.5) {
        font.setPointSizeF(points);
        if (StaticFits(text, font, label.width(), label.height())) {
            label.setFont(font);
            return;
        }
    }
}

} // namespace

shell::DialogUnits DialogUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int alphabet = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return shell::DialogUnits::OfFont(alphabet, metrics.height());
}

shell::DialogUnits DialogUnitsFor(const QFont& font, const fw::DialogTemplate& dialog)
{
    const shell::DialogUnits base = DialogUnitsOf(font);
    const shell::CharAdvances advances = AdvancesOf(QFontMetricsF(font), dialog);
    int baseX = base.BaseX();
    for (const fw::ControlTemplate& control : dialog.controls) {
        for (int candidate = baseX; candidate <= 2 * base.BaseX(); ++candidate) {
            if (TextFits(control, shell::DialogUnits(candidate, base.BaseY()), advances)) {
                baseX = candidate;
                break;
            }
        }
    }
    return shell::DialogUnits(baseX, base.BaseY());
}

QWidget* CreateControlWidget(const fw::ControlTemplate& control, const shell::DialogUnits& units, QWidget* parent)
{
    QWidget* widget = nullptr;
    const QString text = ControlText(control.text);
    switch (control.kind) {
    case fw::ControlKind::Edit: {
        auto* edit = QtChild<QLineEdit>(text, parent);
        widget = edit;
        break;
    }
    case fw::ControlKind::Static: {
        auto* label = QtChild<QLabel>(text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget = label;
        break;
    }
    case fw::ControlKind::GroupBox:
        widget = QtChild<GroupFrame>(text, parent);
        break;
    case fw::ControlKind::PushButton:
        widget = QtChild<QPushButton>(text, parent);
        break;
    case fw::ControlKind::RadioButton: {
        auto* radio = QtChild<QRadioButton>(text, parent);
        radio->setAutoExclusive(false);  // the control model decides which one is checked
        widget = radio;
        break;
    }
    case fw::ControlKind::ComboBox:
        widget = QtChild<QComboBox>(parent);
        break;
    case fw::ControlKind::Icon: {
        auto* label = QtChild<QLabel>(parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget = label;
        break;
    }
    }
    const shell::PixelRect rect = units.ToPixels(control.x, control.y, control.width, control.height);
    int height = rect.height;
    if (control.kind == fw::ControlKind::Static)  // room for its last line of text
        height = std::max(height, AvailableLines(control) * parent->fontMetrics().lineSpacing());
    widget->setGeometry(rect.x, rect.y, rect.width, height);
    if (control.kind == fw::ControlKind::Static)
        FitStaticText(*static_cast<QLabel*>(widget), shell::WithLineFeeds(std::string(control.text)));
    if (control.kind == fw::ControlKind::Icon) {
        // The icon keeps its own size, as icon controls do; the template names it by number.
        const int side = std::max(32, std::min(rect.width, rect.height));
        auto* label = static_cast<QLabel*>(widget);
        label->setPixmap(TendraIcon().pixmap(side, side));
        label->resize(side, side);
    }
    if (control.id >= 0)
        widget->setObjectName(QString::number(control.id));
    widget->setHidden(!control.visible);
    widget->setEnabled(control.enabled);
    return widget;
}
