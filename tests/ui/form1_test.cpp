// SPDX-FileCopyrightText: 2026 Vandrel developers
// SPDX-License-Identifier: MIT

// The real window, driven offscreen the way a user drives it.
#include "ui/clock_icon.h"
#include "ui/form1.h"
#include "ui/result_box.h"
#include "ui/section_picture.h"
#include "tests/ui/dialog_catcher.h"
#include "calc/box_names.h"
#include "form/twips.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QtMath>

#include <memory>

namespace {

namespace box = calc::box;

// Top to bottom, as on screen.
const QStringList resultBoxes
    = {box::stressInPlane, box::stressOutOfPlane, box::deflection, box::spanRatio, box::selfWeight};

// A drawing as checked in under tests/ui/reference, looked at and found to match its description.
QImage reference(const QString& name)
{
    // The image comes from the Qt resource path ":/reference/<name>.png". A missing image calls
    // qFatal, which ends the whole run rather than one test, so no comparison can ever be made
    // against a null image.
    QImage image(QStringLiteral(":/reference/%1.png").arg(name));
    if (image.isNull())
        qFatal("no reference image %s", qPrintable(name));
    return image;
}

// A widget as a screen of `scale` device pixels to a pixel shows it. Rendered whole, a control
// inside the window starts where the screen puts it, between two device pixels at 125 %.
QImage renderedAt(QWidget* widget, qreal scale)
{
    // The size is rounded up so a fractional device size is not cut off: a control 105 pixels wide
    // at 1.25 is 131.25 device pixels and becomes 132. The magenta fill shows any pixel the widget
    // leaves unpainted.
    QImage image(qCeil(widget->width() * scale), qCeil(widget->height() * scale), QImage::Format_RGB32);
    // With the ratio set to `scale`, render() draws in logical coordinates onto device pixels.
    // Setting it back to 1 afterwards makes callers work with the result in plain device pixels.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::magenta);
    widget->render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

// The first pixel, row by row, at which a drawing differs from its reference; empty when none does.
QString firstDifference(const QImage& drawn, const QImage& expected)
{
    // A size mismatch is reported first because the pixel scan below would otherwise index past
    // the smaller image.
    if (drawn.size() != expected.size())
        return QStringLiteral("%1 × %2 pixels, reference %3 × %4")
            .arg(drawn.width())
            .arg(drawn.height())
            .arg(expected.width())
            .arg(expected.height());
    // Both images are converted to one format so that equal colours stored in different formats,
    // such as RGB32 from renderedAt and a PNG's own format, give equal pixel() values.
    const QImage a = drawn.convertToFormat(QImage::Format_ARGB32);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
    // Rows are scanned top to bottom and each row left to right, so the report names the topmost
    // differing pixel and the leftmost one in that row, for example "(3, 7) is #ff000000,
    // reference #ffffffff".
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2) is #%3, reference #%4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16, QChar('0'))
                    .arg(b.pixel(x, y), 8, 16, QChar('0'));
    // An empty string means the images match, which is why callers compare the result against
    // QString().
    return {};
}

} // namespace

// QtTest runs each private slot as a test, calling init() before it and cleanup() after it. Each
// foo_data() slot supplies the rows that foo() reads with QFETCH. Every test therefore gets a
// freshly shown window and a fresh DialogCatcher, and no state carries over from one test to the
// next.
class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshWindowShowsDefaults();
    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void controlsStandOnTheWindowWherePlacedOnWindowSays();
    void captionsFitTheirRectanglesInInstalledFaces();
    void tabVisitsControlsInTabOrder();
    void arrowKeysMoveTheSupportChoice();
    void calculateFillsTheResults_data();
    void calculateFillsTheResults();
    void switchingBackToSimplySupportedGivesTheFirstResults();
    void faultKeepsEarlierBoxesNewAndLaterBoxesOld();
    void faultMessageNamesTheFault_data();
    void faultMessageNamesTheFault();
    void fontsFollowTheirRoles();
    void controlsOverlapOnlyWhereLabelsReachUnderTheirBox();
    void sectionOutlineAndDimensionLinesRunTheirFullLength();
    void nothingIsRecomputedWithoutCalculate();
    void emptiedBoxReadsAsZeroWithoutComplaint();
    void enterInAnInputBoxCalculates();
    void enterOrSpaceRightAfterStartCalculates_data();
    void enterOrSpaceRightAfterStartCalculates();
    void inputBoxesTakeTextsOfAnyLength();
    void resultBoxesAreReadOnlyButSelectable();
    void longResultsAreNarrowedShortOnesAreNot();
    void aResultTooLongForAnyFaceShowsCutKeepingItsExponent_data();
    void aResultTooLongForAnyFaceShowsCutKeepingItsExponent();
    void boxesCarryAccessibleNames_data();
    void boxesCarryAccessibleNames();
    void drawingsMatchTheirReferences_data();
    void drawingsMatchTheirReferences();
    void sectionPictureIsDrawnPixelTrue();
    void sectionPictureIsSharpAtEveryScale_data();
    void sectionPictureIsSharpAtEveryScale();
    void songBoxesDrawTheirDigitsInSolidBlack_data();
    void songBoxesDrawTheirDigitsInSolidBlack();
    void exitClosesTheWindow();

private:
    // Looks up any descendant of the window by objectName. findChild also filters by the requested
    // type, so a renamed control and a control of the wrong type both end the run through qFatal
    // instead of letting a test pass.
    template <typename Widget = QWidget>
    Widget* find(const QString& name) const
    {
        auto* widget = m_form->findChild<Widget*>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }
    QString text(const QString& box) const { return find<QLineEdit>(box)->text(); }
    // Texts are collected in resultBoxes order, top to bottom, so a list compares position by
    // position with an expected row.
    QStringList results() const
    {
        QStringList texts;
        for (const QString& box : resultBoxes)
            texts << text(box);
        return texts;
    }
    // The text is set directly rather than typed, so no key events reach the box. Only Calculate
    // reads the value.
    void setInput(const QString& box, const QString& value) { find<QLineEdit>(box)->setText(value); }
    // A real mouse click on the Calculate button takes the same path a user's click does. Any
    // message box it raises is collected by m_dialogs.
    void calculate() { QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton); }

    // A new window for each test, destroyed in cleanup() before the dialog check.
    std::unique_ptr<Form1> m_form;
    // Records the text of every dialog shown while it exists. A test takes the texts it expects,
    // and cleanup() fails the test on any that remain.
    std::unique_ptr<DialogCatcher> m_dialogs;
};

void Form1Test::init()
{
    // The catcher is created before the window and is destroyed after it in cleanup(), so it
    // covers the window's whole life, including construction and closing.
    m_dialogs = std::make_unique<DialogCatcher>();
    m_form = std::make_unique<Form1>();
    m_form->show();
    m_form->activateWindow();
    // Keyboard tests depend on the window holding focus. A QVERIFY failure in init() marks the
    // test as failed instead of running it against an inactive window.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void Form1Test::cleanup()
{
    // The window is destroyed before the texts are taken, so a dialog raised while it closes still
    // counts against this test.
    m_form.reset();
    const QStringList unexpected = m_dialogs->takeTexts();
    m_dialogs.reset();
    // Any dialog that no test took is reported here, naming every text joined with "; ".
    QVERIFY2(unexpected.isEmpty(), qPrintable("unexpected dialog: " + unexpected.join("; ")));
}

// Checks the window exactly as construction leaves it, before any input or calculation.
void Form1Test::freshWindowShowsDefaults()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Vandrel设计"));
    QCOMPARE(m_form->size(), QSize(498, 460));
    QVERIFY(!m_form->windowIcon().isNull());
    // The icon must provide both the 16 and the 32 pixel image, which are the two clock images
    // that drawingsMatchTheirReferences checks.
    QVERIFY(m_form->windowIcon().availableSizes().contains(QSize(16, 16)));
    QVERIFY(m_form->windowIcon().availableSizes().contains(QSize(32, 32)));

    // Each input box paired with the text it holds at start.
    const QList<QPair<QString, QString>> defaults = {{box::windPressure, "0.4"},
                                                     {box::wallWeight, "0.3"},
                                                     {box::columnSpacing, "6"},
                                                     {box::fy, "235"},
                                                     {box::f, "215"},
                                                     {box::fv, "125"},
                                                     {box::b, "200"},
                                                     {box::h, "400"},
                                                     {box::tf, "10"},
                                                     {box::tw, "6"},
                                                     {box::height, "9"},
                                                     {box::bracingSpacing, "6"}};
    for (const auto& [box, value] : defaults)
        QCOMPARE(text(box), value);
    // No result box is filled before the first Calculate.
    QCOMPARE(results(), QStringList(5, QString()));
    QVERIFY(find<QRadioButton>("Option1(0)")->isChecked());
    QVERIFY(!find<QRadioButton>("Option1(1)")->isChecked());
    // supportMode() is 1 while Option1(0) is checked and 2 while Option1(1) is checked, as
    // arrowKeysMoveTheSupportChoice also shows.
    QCOMPARE(m_form->supportMode(), qint16(1));
    // Focus starts on Command1. That is why a bare Enter or Space right after start calculates,
    // and why the Tab walk begins there.
    QCOMPARE(QApplication::focusWidget(), find("Command1"));
}

// Each row gives a control's objectName, its parent's objectName (empty meaning the window
// itself), the text it shows at start, and its geometry in pixels relative to that parent. Input
// boxes list their default value as their caption, and result boxes list an empty one.
void Form1Test::controlsStandWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("Frame2") << "Frame2"
                            << "" << QStringLiteral("几何尺寸：") << QRect(8, 10, 299, 145);
    QTest::newRow("Picture1") << "Picture1"
                              << "" << QStringLiteral("") << QRect(342, 23, 125, 145);
    QTest::newRow("Frame3") << "Frame3"
                            << "" << QStringLiteral("材料：") << QRect(8, 168, 302, 65);
    QTest::newRow("Frame5") << "Frame5"
                            << "" << QStringLiteral("验算结果：") << QRect(318, 184, 169, 208);
    QTest::newRow("Frame1") << "Frame1"
                            << "" << QStringLiteral("荷载：") << QRect(8, 246, 265, 133);
    QTest::newRow("Frame4") << "Frame4"
                            << "" << QStringLiteral("结构形式：") << QRect(11, 392, 221, 56);
    QTest::newRow("Command1") << "Command1"
                              << "" << QStringLiteral("计算") << QRect(271, 415, 105, 33);
    QTest::newRow("Command2") << "Command2"
                              << "" << QStringLiteral("退出") << QRect(386, 415, 105, 33);
    QTest::newRow("Label5") << "Label5"
                            << "Frame2" << QStringLiteral("b") << QRect(32, 34, 9, 25);
    QTest::newRow(box::b) << box::b << "Frame2" << QStringLiteral("200") << QRect(48, 32, 46, 28);
    QTest::newRow("Label18(3)") << "Label18(3)"
                                << "Frame2" << QStringLiteral("mm；") << QRect(100, 36, 42, 21);
    QTest::newRow("Label2") << "Label2"
                            << "Frame2" << QStringLiteral("tf") << QRect(183, 34, 18, 25);
    QTest::newRow(box::tf) << box::tf << "Frame2" << QStringLiteral("10") << QRect(206, 32, 46, 28);
    QTest::newRow("Label18(9)") << "Label18(9)"
                                << "Frame2" << QStringLiteral("mm；") << QRect(258, 36, 33, 21);
    QTest::newRow("Label6") << "Label6"
                            << "Frame2" << QStringLiteral("h ") << QRect(32, 70, 18, 25);
    QTest::newRow(box::h) << box::h << "Frame2" << QStringLiteral("400") << QRect(48, 68, 46, 28);
    QTest::newRow("Label18(7)") << "Label18(7)"
                                << "Frame2" << QStringLiteral("mm；") << QRect(100, 72, 42, 21);
    QTest::newRow("Label8") << "Label8"
                            << "Frame2" << QStringLiteral("tw") << QRect(183, 70, 18, 25);
    QTest::newRow(box::tw) << box::tw << "Frame2" << QStringLiteral("6") << QRect(206, 68, 46, 28);
    QTest::newRow("Label18(8)") << "Label18(8)"
                                << "Frame2" << QStringLiteral("mm；") << QRect(258, 72, 33, 21);
    QTest::newRow("Label25") << "Label25"
                             << "Frame2" << QStringLiteral("柱高") << QRect(11, 108, 39, 20);
    QTest::newRow(box::height) << box::height << "Frame2" << QStringLiteral("9") << QRect(48, 104, 46, 28);
    QTest::newRow("Label26") << "Label26"
                             << "Frame2" << QStringLiteral("m") << QRect(100, 109, 23, 19);
    QTest::newRow("Label16") << "Label16"
                             << "Frame2" << QStringLiteral("支撑间距") << QRect(136, 108, 65, 20);
    QTest::newRow(box::bracingSpacing) << box::bracingSpacing << "Frame2" << QStringLiteral("6")
                                       << QRect(206, 104, 46, 28);
    QTest::newRow("Label24") << "Label24"
                             << "Frame2" << QStringLiteral("m") << QRect(258, 109, 27, 19);
    QTest::newRow("Label9") << "Label9"
                            << "Frame3" << QStringLiteral("fy") << QRect(12, 31, 24, 20);
    QTest::newRow(box::fy) << box::fy << "Frame3" << QStringLiteral("235") << QRect(28, 27, 48, 28);
    QTest::newRow("Label15") << "Label15"
                             << "Frame3" << QStringLiteral("f") << QRect(94, 31, 24, 20);
    QTest::newRow(box::f) << box::f << "Frame3" << QStringLiteral("215") << QRect(110, 27, 48, 28);
    QTest::newRow("Label17") << "Label17"
                             << "Frame3" << QStringLiteral("fv") << QRect(178, 31, 24, 20);
    QTest::newRow(box::fv) << box::fv << "Frame3" << QStringLiteral("125") << QRect(198, 27, 48, 28);
    QTest::newRow("Label23") << "Label23"
                             << "Frame3" << QStringLiteral("MPa") << QRect(252, 32, 40, 19);
    QTest::newRow("Label18(19)") << "Label18(19)"
                                 << "Frame1" << QStringLiteral("基本风压") << QRect(31, 29, 66, 21);
    QTest::newRow(box::windPressure) << box::windPressure << "Frame1" << QStringLiteral("0.4")
                                     << QRect(104, 26, 76, 26);
    QTest::newRow("Label18(15)") << "Label18(15)"
                                 << "Frame1" << QStringLiteral("kN/m^2") << QRect(190, 29, 64, 21);
    QTest::newRow("Label18(18)") << "Label18(18)"
                                 << "Frame1" << QStringLiteral("墙板自重") << QRect(32, 64, 65, 21);
    QTest::newRow(box::wallWeight) << box::wallWeight << "Frame1" << QStringLiteral("0.3") << QRect(104, 61, 76, 26);
    QTest::newRow("Label18(14)") << "Label18(14)"
                                 << "Frame1" << QStringLiteral("kN/m^2") << QRect(190, 64, 56, 21);
    QTest::newRow("Label18(17)") << "Label18(17)"
                                 << "Frame1" << QStringLiteral("Vandrel间距") << QRect(16, 99, 81, 21);
    QTest::newRow(box::columnSpacing) << box::columnSpacing << "Frame1" << QStringLiteral("6")
                                      << QRect(104, 96, 76, 26);
    QTest::newRow("Label18(13)") << "Label18(13)"
                                 << "Frame1" << QStringLiteral("m") << QRect(190, 99, 23, 21);
    QTest::newRow("Option1(0)") << "Option1(0)"
                                << "Frame4" << QStringLiteral("简支") << QRect(43, 28, 60, 16);
    QTest::newRow("Option1(1)") << "Option1(1)"
                                << "Frame4" << QStringLiteral("悬臂") << QRect(130, 28, 60, 16);
    QTest::newRow("Label10") << "Label10"
                             << "Frame5" << QStringLiteral("面内") << QRect(23, 29, 34, 20);
    QTest::newRow(box::stressInPlane) << box::stressInPlane << "Frame5" << QStringLiteral("") << QRect(65, 26, 58, 27);
    QTest::newRow("Label11") << "Label11"
                             << "Frame5" << QStringLiteral("Mpa") << QRect(129, 29, 34, 20);
    QTest::newRow("Label12") << "Label12"
                             << "Frame5" << QStringLiteral("面外") << QRect(23, 65, 34, 20);
    QTest::newRow(box::stressOutOfPlane) << box::stressOutOfPlane << "Frame5" << QStringLiteral("")
                                         << QRect(65, 61, 58, 28);
    QTest::newRow("Label14") << "Label14"
                             << "Frame5" << QStringLiteral("MPa") << QRect(129, 65, 34, 20);
    QTest::newRow("Label3") << "Label3"
                            << "Frame5" << QStringLiteral("挠度") << QRect(23, 100, 34, 20);
    QTest::newRow(box::deflection) << box::deflection << "Frame5" << QStringLiteral("") << QRect(65, 96, 58, 28);
    QTest::newRow("Label1") << "Label1"
                            << "Frame5" << QStringLiteral("mm") << QRect(129, 100, 34, 20);
    QTest::newRow("Label7") << "Label7"
                            << "Frame5" << QStringLiteral("跨挠比") << QRect(8, 136, 49, 20);
    QTest::newRow(box::spanRatio) << box::spanRatio << "Frame5" << QStringLiteral("") << QRect(65, 132, 58, 28);
    QTest::newRow("Label19") << "Label19"
                             << "Frame5" << QStringLiteral("自重") << QRect(23, 172, 34, 20);
    QTest::newRow(box::selfWeight) << box::selfWeight << "Frame5" << QStringLiteral("") << QRect(65, 168, 58, 28);
    QTest::newRow("Label13") << "Label13"
                             << "Frame5" << QStringLiteral("kg") << QRect(129, 172, 34, 20);
}

void Form1Test::controlsStandWhereTheLayoutPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QString, caption);
    QFETCH(QRect, pixels);

    QWidget* widget = find(name);
    // An empty container stands for the window, whose objectName is "Form1". This also proves that
    // each control sits directly in the named group box and not deeper.
    QCOMPARE(widget->parentWidget()->objectName(), container.isEmpty() ? QStringLiteral("Form1") : container);
    QCOMPARE(widget->geometry(), pixels);
    QVERIFY(widget->isVisible());
    // The order of these casts matters. A control that matches none of them has only its parent,
    // geometry and visibility checked.
    if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), caption);
    else if (auto* box = qobject_cast<QGroupBox*>(widget))
        QCOMPARE(box->title(), caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        QCOMPARE(button->text(), caption);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        QCOMPARE(edit->text(), caption);
}

// What the scripts click: every control of the table where form::placedOnWindow puts it, on the
// window's client area.
void Form1Test::controlsStandOnTheWindowWherePlacedOnWindowSays()
{
    // form::form1Controls is the control table, and placedOnWindow turns one entry into window
    // pixels.
    for (const form::ControlSpec& spec : form::form1Controls) {
        const QString name = ui::fromUtf8(spec.name);
        const QWidget* widget = find(name);
        const form::PixelRect placed = form::placedOnWindow(spec);
        // mapTo adds up the parents' offsets. For example, box b at (48, 32) inside Frame2 at (8,
        // 10) appears at (56, 42) on the client area.
        const QRect shown(widget->mapTo(m_form.get(), QPoint(0, 0)), widget->size());
        QVERIFY2(shown == QRect(placed.left, placed.top, placed.width, placed.height), qPrintable(name));
    }
}

void Form1Test::captionsFitTheirRectanglesInInstalledFaces()
{
    // Every descendant is visited. Only labels, group boxes, radio buttons and push buttons carry
    // captions, and the rest are skipped.
    for (QWidget* widget : m_form->findChildren<QWidget*>()) {
        QString caption;
        // Room starts as the control's whole width and is reduced below by whatever a control
        // draws beside its caption.
        int room = widget->width();
        const QStyle* style = widget->style();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            caption = label->text();
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            caption = group->title();
            room -= 16; // the frame line's start and end either side of the caption
        } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
            caption = option->text();
            // A radio button's caption shares its width with the round indicator and the gap after
            // it, both taken from the control's own style.
            room -= style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
                    + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            caption = button->text();
        } else {
            continue;
        }
        const QFontMetrics metrics(widget->font());
        QVERIFY2(metrics.horizontalAdvance(caption) <= room, qPrintable(widget->objectName() + " clips " + caption));
        if (widget->font().stretch() != QFont::AnyStretch) { // narrowed, but no more than it needs
            QFont wider = widget->font();
            // A narrowed font must be the widest that fits. Raising the stretch by one step of
            // five, for example from 90 to 95, must make the caption overflow.
            wider.setStretch(wider.stretch() + 5);
            QVERIFY2(QFontMetrics(wider).horizontalAdvance(caption) > room,
                     qPrintable(widget->objectName() + " narrower than it needs: " + caption));
        }
        // The text may be up to 4 pixels taller than the control.
        QVERIFY2(metrics.height() <= widget->height() + 4, qPrintable(widget->objectName() + " too tall"));
        // Every character is drawn by one of the role's faces: no empty boxes.
        for (const QChar c : caption) {
            // A space needs no glyph. Any other character passes if at least one family in the
            // control's font list has a glyph for it.
            bool drawn = c.isSpace();
            for (const QString& family : widget->font().families())
                drawn = drawn || QFontMetrics(QFont(family)).inFont(c);
            QVERIFY2(drawn, qPrintable(widget->objectName() + " has no face for " + QString(c)));
        }
    }
}

// The walk begins on Command1, where init() leaves focus, and ends on Command1 again to prove the
// order wraps around. Only Option1(0) appears because the checked radio button is the option
// group's one tab stop.
void Form1Test::tabVisitsControlsInTabOrder()
{
    const QStringList expected = {"Command1",
                                  "Command2",
                                  box::b,
                                  box::tw,
                                  box::tf,
                                  box::h,
                                  box::columnSpacing,
                                  box::wallWeight,
                                  box::windPressure,
                                  box::fy,
                                  box::stressOutOfPlane,
                                  box::stressInPlane,
                                  box::f,
                                  box::fv,
                                  box::bracingSpacing,
                                  box::height,
                                  box::deflection,
                                  box::spanRatio,
                                  box::selfWeight,
                                  "Option1(0)",
                                  "Command1"};
    // Twenty Tab presses take focus through the twenty-one entries, the first entry being where
    // focus already stands.
    QStringList visited = {QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);

    // With "悬臂" selected the option group's one stop is on it.
    find<QRadioButton>("Option1(1)")->click();
    // selfWeight is the stop just before the option group, so a single Tab lands on the group's
    // checked button.
    find(box::selfWeight)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Option1(1)"));
}

// Arrow keys move the check within the option group, and supportMode() follows at once, 1 for
// Option1(0) and 2 for Option1(1).
void Form1Test::arrowKeysMoveTheSupportChoice()
{
    auto* simple = find<QRadioButton>("Option1(0)");
    simple->setFocus();
    QTest::keyClick(simple, Qt::Key_Right);
    QVERIFY(find<QRadioButton>("Option1(1)")->isChecked());
    QCOMPARE(m_form->supportMode(), qint16(2));
    // focusWidget() is used here because focus moved to Option1(1) along with the check.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QVERIFY(simple->isChecked());
    QCOMPARE(m_form->supportMode(), qint16(1));
}

// Results are compared as shown, leading space included. Self-weight is 443.7 in both rows, so the
// support choice leaves it unchanged.
void Form1Test::calculateFillsTheResults_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("expected"); // in-plane, out-of-plane, deflection, ratio, self-weight
    QTest::newRow("simply supported") << "Option1(0)" << QStringList{" 39.02", " 61.66", " 5.4", " 1666.6", " 443.7"};
    QTest::newRow("cantilever") << "Option1(1)" << QStringList{" 152.99", " 238.23", " 52.6", " 171.1", " 443.7"};
}

// Calculating a second time on the same input must give the same five texts, showing that no state
// from one run alters the next.
void Form1Test::calculateFillsTheResults()
{
    QFETCH(QString, option);
    QFETCH(QStringList, expected);
    QTest::mouseClick(find<QRadioButton>(option), Qt::LeftButton);
    calculate();
    QCOMPARE(results(), expected);
    calculate();
    QCOMPARE(results(), expected);
}

// A cantilever run must change the results, and switching back must restore the simply supported
// texts exactly, so the mode held in supportMode() decides each run.
void Form1Test::switchingBackToSimplySupportedGivesTheFirstResults()
{
    calculate();
    const QStringList first = results();
    QTest::mouseClick(find<QRadioButton>("Option1(1)"), Qt::LeftButton);
    QCOMPARE(m_form->supportMode(), qint16(2));
    calculate();
    QVERIFY(results() != first);
    QTest::mouseClick(find<QRadioButton>("Option1(0)"), Qt::LeftButton);
    QCOMPARE(m_form->supportMode(), qint16(1));
    calculate();
    QCOMPARE(results(), first);
}

// A fault stops the run partway. Boxes filled before the fault show new values, and boxes after it
// keep the previous run's texts.
void Form1Test::faultKeepsEarlierBoxesNewAndLaterBoxesOld()
{
    calculate();
    const QStringList before = results();
    // Raising the wind pressure from 0.4 to 0.5 changes the in-plane result from " 39.02" to "
    // 48.39". Seeing the new value proves the box before the fault was updated.
    setInput(box::windPressure, "0.5");
    setInput(box::bracingSpacing, "0"); // the out-of-plane check divides by a zero slenderness
    calculate();

    // Exactly one message box is raised. Its caught text begins with the window title on its own
    // line and ends with the button caption in brackets.
    const QStringList messages = m_dialogs->takeTexts();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith(QStringLiteral("Vandrel设计\n")), qPrintable(messages.first()));
    QVERIFY2(messages.first().contains(QStringLiteral("除数为零")), qPrintable(messages.first()));
    QVERIFY2(messages.first().endsWith(QStringLiteral("\n[确定]")), qPrintable(messages.first()));
    QCOMPARE(text(box::stressInPlane), QStringLiteral(" 48.39"));
    // mid(1) skips the in-plane box, and indexOf maps each remaining box back to its place in
    // `before`.
    for (const QString& box : resultBoxes.mid(1))
        QCOMPARE(text(box), before[resultBoxes.indexOf(box)]);
    // The fault leaves the window open.
    QVERIFY(m_form->isVisible());
}

// Each row names an input box, a text that makes the calculation fail, and the fault name the
// message must give.
void Form1Test::faultMessageNamesTheFault_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("fault");
    QTest::newRow("number beyond range") << box::height << "1E400" << QStringLiteral("数值溢出");
    QTest::newRow("power beyond range") << box::h << "1E103" << QStringLiteral("数值溢出");
    QTest::newRow("negative fy") << box::fy << "-235" << QStringLiteral("无效参数（负数开平方）");
    QTest::newRow("no web") << box::tw << "0" << QStringLiteral("除数为零");
}

// Each input here fails before any result is written, so all five boxes stay empty.
void Form1Test::faultMessageNamesTheFault()
{
    QFETCH(QString, box);
    QFETCH(QString, input);
    QFETCH(QString, fault);
    setInput(box, input);
    calculate();
    // The whole message is fixed, with only the fault's name inserted at %1.
    QCOMPARE(m_dialogs->takeTexts(),
             QStringList{
                 QStringLiteral("Vandrel设计\n运算错误：%1。\n计算已停止，此后的结果未更新；请检查输入数据。\n[确定]")
                     .arg(fault)});
    QCOMPARE(results(), QStringList(5, QString()));
}

// Each role's faces, Windows first, then Debian's (a Mac's and a phone's may follow), and its size
// in pixels of the 96-dpi screen.
void Form1Test::fontsFollowTheirRoles()
{
    // A role's faces must head the control's family list in this order, with its pixel size,
    // normal weight and no italic or underline.
    struct Role {
        QStringList faces;
        int pixelSize;
        QStringList controls;
    };
    const QList<Role> roles = {
        {{"MS Sans Serif", "DejaVu Sans", "WenQuanYi Micro Hei"},
         16,
         {"Frame2",
          "Frame1",
          "Label5",
          box::b,
          "Label18(3)",
          "Label2",
          box::tf,
          "Label18(9)",
          "Label6",
          box::h,
          "Label18(7)",
          "Label8",
          box::tw,
          "Label18(8)",
          "Label25",
          box::height,
          "Label26",
          "Label16",
          box::bracingSpacing,
          "Label24",
          "Label9",
          box::fy,
          "Label15",
          box::f,
          "Label17",
          box::fv,
          "Label23",
          "Label18(19)",
          "Label18(15)",
          "Label18(18)",
          "Label18(14)",
          "Label18(17)",
          "Label18(13)",
          box::stressInPlane,
          "Label11",
          box::stressOutOfPlane,
          "Label14",
          box::deflection,
          "Label1",
          box::spanRatio,
          box::selfWeight,
          "Label13"}},
        {{"宋体", "SimSun", "AR PL UMing CN"},
         16,
         {"Frame3", "Frame5", "Frame4", box::windPressure, box::wallWeight, box::columnSpacing, "Option1(0)",
          "Option1(1)", "Label10", "Label12", "Label3", "Label7", "Label19"}},
        {{"黑体", "SimHei", "WenQuanYi Micro Hei"}, 21, {"Command1", "Command2"}},
    };
    // Picture1 has no font role but still has to be accounted for in the final comparison.
    QStringList named = {"Picture1"}; // shows a bitmap, no text
    for (const Role& role : roles) {
        for (const QString& name : role.controls) {
            // mid() keeps only as many families as the role lists, so further fallback families
            // after them are allowed.
            const QFont font = find(name)->font();
            QVERIFY2(font.families().mid(0, role.faces.size()) == role.faces,
                     qPrintable(name + ": " + font.families().join(", ")));
            QVERIFY2(font.pixelSize() == role.pixelSize, qPrintable(name));
            QVERIFY2(font.weight() == QFont::Normal && !font.italic() && !font.underline(), qPrintable(name));
        }
        named << role.controls;
    }
    // Every control of the window has its role.
    QStringList controls;
    // Every named descendant is gathered, leaving out names starting with "qt_", which Qt gives
    // its own internal children.
    for (const QWidget* widget : m_form->findChildren<QWidget*>())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
            controls << widget->objectName();
    // Both lists are sorted before comparing. A control with no role, or one listed under two
    // roles, makes them differ.
    controls.sort();
    named.sort();
    QCOMPARE(controls, named);
}

// Rules any version of the layout keeps: every control lies inside its container, and the only
// controls that overlap are the five labels that reach under the input box to their right, which
// is drawn over them.
void Form1Test::controlsOverlapOnlyWhereLabelsReachUnderTheirBox()
{
    // Each pair is a label and the input box it reaches under, in their order among the
    // container's children.
    const QSet<QPair<QString, QString>> reachingUnder = {
        {"Label9", box::fy}, {"Label15", box::f}, {"Label17", box::fv}, {"Label6", box::h}, {"Label25", box::height}};
    QSet<QPair<QString, QString>> overlapping;
    // The window and each group box are checked as containers.
    QList<QWidget*> containers = {m_form.get()};
    for (QGroupBox* group : m_form->findChildren<QGroupBox*>())
        containers << group;
    for (const QWidget* container : containers) {
        // Direct children only, so every control is measured against its own parent, in the
        // parent's coordinates.
        const QList<QWidget*> controls = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QVERIFY2(container->rect().contains(controls[i]->geometry()),
                     qPrintable(controls[i]->objectName() + " leaves " + container->objectName()));
            // Each pair names first the control drawn below.
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                if (controls[i]->geometry().intersects(controls[j]->geometry()))
                    overlapping.insert({controls[i]->objectName(), controls[j]->objectName()});
        }
    }
    // Any overlap beyond the five listed pairs, or any one of them missing, fails the comparison.
    QCOMPARE(overlapping, reachingUnder);
}

// Checks the drawn section bitmap itself, then the sunken frame of the box that shows it.
void Form1Test::sectionOutlineAndDimensionLinesRunTheirFullLength()
{
    const QImage picture = ui::sectionPicture();
    // Walks from `from` to `to` one pixel at a time. Each step's coordinate is the sign of the
    // remaining difference, for example (1, 0) from (14, 27) to (92, 27). It returns the first
    // pixel not of `colour` as "(x, y)", or an empty string once `to` itself matches.
    const auto line = [&](QPoint from, QPoint to, QRgb colour) {
        const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
        for (QPoint p = from;; p += step) {
            if (picture.pixel(p) != colour)
                return QString("(%1, %2)").arg(p.x()).arg(p.y());
            if (p == to)
                return QString();
        }
    };
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    for (const int top : {27, 102}) { // the flanges, 14 to 92 wide and 6 pixels deep
        // Each flange is six rows deep. For example, the top flange runs from row 27 to row 32.
        const int bottom = top + 5;
        QCOMPARE(line({14, top}, {92, top}, black), QString());
        QCOMPARE(line({14, bottom}, {92, bottom}, black), QString());
        QCOMPARE(line({14, top}, {14, bottom}, black), QString());
        QCOMPARE(line({92, top}, {92, bottom}, black), QString());
        // Inside each flange the rows are white except columns 52 to 54, where the web meets it.
        for (int y = top + 1; y < bottom; ++y) { // hollow, but for the centre line
            QCOMPARE(line({15, y}, {51, y}, white), QString());
            QCOMPARE(line({55, y}, {91, y}, white), QString());
        }
        // The pixel just outside the top-left corner and the one just outside the bottom-right
        // corner must be white, so the outline stops exactly at columns 14 and 92.
        QCOMPARE(picture.pixel(13, top), white);
        QCOMPARE(picture.pixel(93, bottom), white);
    }
    // The two web edges run from row 33 to row 101, between the top flange's last row 32 and the
    // bottom flange's first row 102.
    QCOMPARE(line({52, 33}, {52, 101}, black), QString()); // web
    QCOMPARE(line({54, 33}, {54, 101}, black), QString());
    QCOMPARE(line({107, 27}, {107, 107}, black), QString()); // h
    QCOMPARE(line({14, 117}, {92, 117}, black), QString());  // b

    // The sunken border's light edges, below and to the right.
    const QImage shown = find("Picture1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The box's right and bottom edges must be lighter than the window's face colour. Each is
    // sampled near both ends and in the middle: for a 145-pixel-high box that is rows 2, 72 and
    // 142 of the right edge.
    const int face = qGray(m_form->palette().window().color().rgb());
    const int right = shown.width() - 1, bottom = shown.height() - 1;
    for (const int i : {2, bottom / 2, bottom - 2})
        QVERIFY2(qGray(shown.pixel(right, i)) > face, qPrintable(QString::number(i)));
    for (const int i : {2, right / 2, right - 2})
        QVERIFY2(qGray(shown.pixel(i, bottom)) > face, qPrintable(QString::number(i)));
}

// Typing, deleting and changing the support all leave the shown results alone until Calculate is
// pressed again.
void Form1Test::nothingIsRecomputedWithoutCalculate()
{
    calculate();
    const QStringList shown = results();
    QTest::keyClicks(find(box::windPressure), "9");
    QTest::keyClick(find(box::b), Qt::Key_Backspace);
    QTest::mouseClick(find<QRadioButton>("Option1(1)"), Qt::LeftButton);
    QCOMPARE(results(), shown);
}

// An empty wall weight box must calculate without raising any dialog, since cleanup() fails the
// test on a stray dialog, and it must fill all five boxes.
void Form1Test::emptiedBoxReadsAsZeroWithoutComplaint()
{
    setInput(box::wallWeight, "");
    calculate();
    // No wall weight: a pure wind run completes.
    QCOMPARE(results().size(), 5);
    for (const QString& shown : results())
        QVERIFY(!shown.isEmpty());
}

// Return in an input box calculates, giving the default simply supported in-plane value.
void Form1Test::enterInAnInputBoxCalculates()
{
    QLineEdit* box = find<QLineEdit>(box::height);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(text(box::stressInPlane), QStringLiteral(" 39.02"));
}

void Form1Test::enterOrSpaceRightAfterStartCalculates_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// Focus starts on Command1, so Enter or Space alone press it and the default span ratio appears.
void Form1Test::enterOrSpaceRightAfterStartCalculates()
{
    QFETCH(int, key);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(text(box::spanRatio), QStringLiteral(" 1666.6"));
}

// 100,001 characters, longer than QLineEdit's default limit of 32767. The text comes back whole
// only if the box's limit is higher than that.
void Form1Test::inputBoxesTakeTextsOfAnyLength()
{
    const QString longText = QString(100'000, u'0') + "5";
    setInput(box::b, longText);
    QCOMPARE(text(box::b), longText);
}

// Typing into a read-only box leaves its text unchanged, but selecting still works, so results can
// be copied.
void Form1Test::resultBoxesAreReadOnlyButSelectable()
{
    calculate();
    QLineEdit* box = find<QLineEdit>(box::stressInPlane);
    QVERIFY(box->isReadOnly());
    box->setFocus();
    QTest::keyClicks(box, "123");
    QCOMPARE(box->text(), QStringLiteral(" 39.02"));
    box->selectAll();
    QCOMPARE(box->selectedText(), QStringLiteral(" 39.02"));
}

// " 1666.6" needs a narrowed font to fit. The text must fit within the box's width less 8 pixels,
// and one more stretch step of five must overflow.
void Form1Test::longResultsAreNarrowedShortOnesAreNot()
{
    QLineEdit* ratio = find<QLineEdit>(box::spanRatio);
    calculate(); // " 1666.6" is wider than the box in the installed faces
    QVERIFY(ratio->font().stretch() != QFont::AnyStretch);
    QVERIFY(ratio->fontMetrics().horizontalAdvance(ratio->text()) <= ratio->width() - 8);
    QFont wider = ratio->font(); // narrowed no more than it needs: stretches go in steps of five
    wider.setStretch(wider.stretch() + 5);
    QVERIFY(QFontMetrics(wider).horizontalAdvance(ratio->text()) > ratio->width() - 8);

    // With this cantilever input the result " 67.2" fits as it is, so the stretch must go back to
    // AnyStretch. The narrowing does not carry over from a longer earlier result.
    find<QRadioButton>("Option1(1)")->click();
    setInput(box::height, "12");
    setInput(box::bracingSpacing, "4");
    calculate();
    QCOMPARE(ratio->text(), QStringLiteral(" 67.2"));
    QCOMPARE(ratio->font().stretch(), int(QFont::AnyStretch));
}

void Form1Test::aResultTooLongForAnyFaceShowsCutKeepingItsExponent_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("150 %") << 1.5;
}

// Each row gives the device pixel ratio the box is rendered at for the pixel comparison.
void Form1Test::aResultTooLongForAnyFaceShowsCutKeepingItsExponent()
{
    QFETCH(qreal, scale);
    setInput(box::wallWeight, "9.2838E199"); // a slip no face can show whole in the box
    calculate();
    auto* box = find<ui::ResultBox>(box::stressOutOfPlane);
    // The box holds the full number, with its leading space.
    QCOMPARE(box->text(), QStringLiteral(" 1.4599498088482E+201"));

    // It draws the number's start, the mark and the exponent, inside the box, and nothing else:
    // exactly what a line edit holding that text draws.
    QVERIFY2(QRegularExpression(QStringLiteral("^1(\\.4\\d*)?…E\\+201$")).match(box->shownText()).hasMatch(),
             qPrintable(box->shownText()));
    QVERIFY(box->fontMetrics().horizontalAdvance(box->shownText()) <= box->textRoom());
    // A plain read-only line edit with the same style, font, size and shown text, its cursor at 0
    // so it shows the text from the start, must render pixel for pixel like the box.
    QLineEdit plain;
    plain.setStyle(box->style());
    plain.setReadOnly(true);
    plain.setFont(box->font());
    plain.resize(box->size());
    plain.setText(box->shownText());
    plain.setCursorPosition(0);
    QCOMPARE(firstDifference(renderedAt(box, scale), renderedAt(&plain, scale)), QString());

    // The box holds the whole text: selecting, copying and assistive tools read it, and a hover
    // or the focus shows it.
    QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Value), box->text());
    QCOMPARE(box->toolTip(), box->text());
    box->setFocus(Qt::TabFocusReason);
    // QTRY_VERIFY keeps the event loop running until the tooltip appears or the wait times out,
    // since the tooltip shows only after focus events are handled.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), box->text());
    box->selectAll();
    QCOMPARE(box->selectedText(), box->text());
}

void Form1Test::boxesCarryAccessibleNames_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("accessibleName");
    const QList<QPair<QString, QString>> names = {{box::b, "b mm"},
                                                  {box::tf, "tf mm"},
                                                  {box::h, "h mm"},
                                                  {box::tw, "tw mm"},
                                                  {box::height, "柱高 m"},
                                                  {box::bracingSpacing, "支撑间距 m"},
                                                  {box::fy, "fy MPa"},
                                                  {box::f, "f MPa"},
                                                  {box::fv, "fv MPa"},
                                                  {box::windPressure, "基本风压 kN/m^2"},
                                                  {box::wallWeight, "墙板自重 kN/m^2"},
                                                  {box::columnSpacing, "Vandrel间距 m"},
                                                  {box::stressInPlane, "面内 Mpa"},
                                                  {box::stressOutOfPlane, "面外 MPa"},
                                                  {box::deflection, "挠度 mm"},
                                                  {box::spanRatio, "跨挠比"},
                                                  {box::selfWeight, "自重 kg"}};
    // Each row is named after the box's objectName.
    for (const auto& [box, name] : names)
        QTest::newRow(qPrintable(box)) << box << name;
}

void Form1Test::boxesCarryAccessibleNames()
{
    QFETCH(QString, box);
    QFETCH(QString, accessibleName);
    QCOMPARE(find(box)->accessibleName(), accessibleName);
}

// Pixel for pixel: a line moved by one pixel, a letter's dot or a colour of the icon changed, is
// a different drawing.
void Form1Test::drawingsMatchTheirReferences_data()
{
    // Each row pairs a freshly drawn image with the name of its checked-in reference.
    QTest::addColumn<QImage>("drawn");
    QTest::addColumn<QString>("name");
    QTest::newRow("section picture") << ui::sectionPicture() << "section_picture";
    QTest::newRow("clock 16") << ui::clockImage(16) << "clock_16";
    QTest::newRow("clock 32") << ui::clockImage(32) << "clock_32";
}

void Form1Test::drawingsMatchTheirReferences()
{
    QFETCH(QImage, drawn);
    QFETCH(QString, name);
    // Any size or pixel difference is reported as the first differing pixel.
    QCOMPARE(firstDifference(drawn, reference(name)), QString());
}

void Form1Test::sectionPictureIsDrawnPixelTrue()
{
    // Every pixel of the bitmap must be pure white, black or blue, so there is no grey from
    // smoothing.
    const QImage picture = ui::sectionPicture();
    const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0), blue = qRgb(0, 0, 255);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            QVERIFY2(c == white || c == black || c == blue, qPrintable(QString("(%1, %2)").arg(x).arg(y)));
        }

    // The box: a sunken border, darker than the window's face above and to the left.
    const QImage shown = find("Picture1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The grab is the box's full size, taken with its frame, in logical pixels.
    QCOMPARE(shown.size(), QSize(125, 145));
    const int face = qGray(m_form->palette().window().color().rgb());
    // Points on the top and left border must be darker than the window face, as a sunken frame
    // draws them.
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(0, 100), QPoint(1, 60), QPoint(100, 1)})
        QVERIFY2(qGray(shown.pixel(p)) < face, qPrintable(QString("(%1, %2)").arg(p.x()).arg(p.y())));
}

namespace {

// A line of the section picture in its own pixels, along x or y, both ends included, kept two
// pixels clear of the lines that cross or touch it.
struct Stroke {
    // Shown in failure messages and as the value kept in the width maps.
    const char* name;
    // Both ends are included, and they share x for a vertical line or y for a horizontal one.
    QPoint from, to;
    QRgb colour;
    bool edge;   // an edge of the section; the others are the drawing's thin lines
    bool dashed; // a centre line, with gaps
};

// How wide the run of the line's colour across it is, at each device pixel along it, picture
// pixel (0, 0) standing at `origin`: the run nearest to where the line belongs; -1 for none.
QList<int> widthsAlong(const QImage& shown, QPoint origin, qreal scale, const Stroke& stroke)
{
    // A line is vertical when both ends share x, and horizontal otherwise.
    const bool vertical = stroke.from.x() == stroke.to.x();
    // Maps a picture coordinate to a device coordinate: base plus picture times scale.
    const auto onScreen = [&](int picture, int base) { return base + picture * scale; };
    // The device position of the centre of the line's own picture pixel, across the line. For
    // example, x 52 at scale 1.25 with origin x 100 gives 100 + 65 + 0.625 = 165.625.
    const qreal middle = vertical ? onScreen(stroke.from.x(), origin.x()) + scale / 2
                                  : onScreen(stroke.from.y(), origin.y()) + scale / 2;
    // From the middle of its first pixel to the middle of its last: a thin line need not fill
    // its end pixels' whole room.
    const int base = vertical ? origin.y() : origin.x();
    // The device pixels whose centres lie between the end pixels' centres. With origin y 50 at
    // 1.25, from y 35 gives ceil(93.875) = 94 and to y 57 gives floor(121.375) = 121.
    const int first = qCeil(onScreen(vertical ? stroke.from.y() : stroke.from.x(), base) + scale / 2 - 0.5);
    const int last = qFloor(onScreen(vertical ? stroke.to.y() : stroke.to.x(), base) + scale / 2 - 0.5);
    QList<int> widths;
    for (int along = first; along <= last; ++along) {
        const auto inked = [&](int across) {
            return (vertical ? shown.pixel(across, along) : shown.pixel(along, across)) == stroke.colour;
        };
        // Searches outward from floor(middle), up to 2 device pixels each way, checking the lower
        // side first at each distance. The first inked pixel found becomes the seed of the run.
        int hit = -1;
        for (int distance = 0; distance <= 2 && hit < 0; ++distance)
            for (const int across : {qFloor(middle) - distance, qFloor(middle) + distance})
                if (hit < 0 && inked(across))
                    hit = across;
        // No ink within two device pixels is recorded as -1, which only dashed strokes may
        // contain.
        if (hit < 0) {
            widths << -1;
            continue;
        }
        // The run grows over inked pixels in both directions from the seed, and its length is the
        // width at this position.
        int low = hit, high = hit;
        while (inked(low - 1))
            --low;
        while (inked(high + 1))
            ++high;
        widths << high - low + 1;
    }
    return widths;
}

// Whether `letters` (a block of the 100 % picture, clear of every line) stand in `shown` enlarged
// to square dots of a whole number of device pixels, within two device pixels of `place`, and
// still clear of the lines by a white device pixel all round.
bool drawnInWholeDots(const QImage& shown, QPoint place, const QImage& letters)
{
    // Tries dots of 1, 2 and 3 device pixels. Nearest-neighbour scaling makes each letter pixel a
    // solid dot-by-dot block.
    for (int dot = 1; dot <= 3; ++dot) {
        // One white pixel is added on every side, so a match also proves the letters are clear of
        // any ink next to them.
        QImage expected(letters.size() * dot + QSize(2, 2), QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter(&expected).drawImage(
            1, 1, letters.scaled(letters.size() * dot, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        // The expected block is centred on `place`. For example, 5 by 7 letters at a dot of 2 give
        // 12 by 16 with the frame, so the block starts at place minus (6, 8).
        const QPoint centred = place - QPoint(expected.width(), expected.height()) / 2;
        // Any offset within two device pixels either way counts as a match.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (firstDifference(shown.copy(QRect(centred + QPoint(dx, dy), expected.size())), expected).isEmpty())
                    return true;
    }
    return false;
}

} // namespace

void Form1Test::sectionPictureIsSharpAtEveryScale_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("125 %") << 1.25;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("175 %") << 1.75;
    QTest::newRow("200 %") << 2.0;
}

// Scaling the bitmap by 1.25, 1.5 or 1.75 draws some lines one device pixel wide and others two,
// and thins the small letters to specks. The picture must keep every line one width along its
// length, the same for all edges of the section and for all thin lines, and its letters square
// dots; at whole scales it is the approved picture with every pixel a square block.
void Form1Test::sectionPictureIsSharpAtEveryScale()
{
    // The whole window is rendered, so the picture lands where the screen would put it, possibly
    // between device pixels.
    QFETCH(qreal, scale);
    const QImage shown = renderedAt(m_form.get(), scale);
    const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0), blue = qRgb(0, 0, 255);

    // The picture's top-left corner: its white ground reaches to the border.
    const QPointF inside = QPointF(find("Picture1")->pos() + QPoint(4, 4)) * scale;
    QPoint origin = inside.toPoint();
    QCOMPARE(shown.pixel(origin), white);
    // Moving left and then up while the pixel is still white finds the picture's first device
    // pixel, which is the border's edge.
    while (shown.pixel(origin.x() - 1, origin.y()) == white)
        origin.rx()--;
    while (shown.pixel(origin.x(), origin.y() - 1) == white)
        origin.ry()--;

    const QImage approved = reference("section_picture");
    // At whole scales the picture must equal the approved image enlarged by nearest-neighbour
    // scaling. At 2.0 each approved pixel is a 2 by 2 block. The stroke checks apply only to
    // fractional scales.
    if (scale == qFloor(scale)) {
        const QImage enlarged = approved.scaled(approved.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QCOMPARE(firstDifference(shown.copy(QRect(origin, enlarged.size())), enlarged), QString());
        return;
    }

    // Ends are pulled two pixels in from corners and crossings, so widthsAlong never measures
    // where another line joins.
    const Stroke strokes[] = {
        {"top flange, top edge", {16, 27}, {90, 27}, black, true, false},
        {"top flange, lower edge, left", {16, 32}, {49, 32}, black, true, false},
        {"top flange, lower edge, right", {57, 32}, {90, 32}, black, true, false},
        {"bottom flange, upper edge", {26, 102}, {49, 102}, black, true, false},
        {"bottom flange, lower edge", {26, 107}, {90, 107}, black, true, false},
        {"top flange, left end", {14, 29}, {14, 30}, black, true, false},
        {"top flange, right end", {92, 29}, {92, 30}, black, true, false},
        {"bottom flange, right end", {92, 104}, {92, 105}, black, true, false},
        {"web, left, above tw", {52, 35}, {52, 57}, black, true, false},
        {"web, left, below tw", {52, 67}, {52, 99}, black, true, false},
        {"web, right", {54, 67}, {54, 99}, black, true, false},
        {"dimension line h", {107, 30}, {107, 104}, black, false, false},
        {"dimension line b", {17, 117}, {89, 117}, black, false, false},
        {"tw arrow, left", {44, 62}, {46, 62}, black, false, false},
        {"tw arrow, right", {60, 62}, {62, 62}, black, false, false},
        {"tf arrow, above", {22, 95}, {22, 97}, black, false, false},
        {"tf arrow, below", {22, 112}, {22, 114}, black, false, false},
        {"y-y in the web, above x-x", {53, 34}, {53, 64}, blue, false, false},
        {"y-y in the web, below x-x", {53, 70}, {53, 100}, blue, false, false},
        {"y-y above", {53, 10}, {53, 24}, blue, false, true},
        {"y-y below", {53, 110}, {53, 135}, blue, false, true},
        {"x-x left", {10, 67}, {49, 67}, blue, false, true},
        {"x-x right", {57, 67}, {99, 67}, blue, false, true},
    };
    // Maps each width found to the first stroke that showed it, for use in failure messages.
    QMap<int, QString> edgeWidths, thinWidths; // each width drawn, with the first line drawn so
    for (const Stroke& stroke : strokes) {
        const QList<int> widths = widthsAlong(shown, origin, scale, stroke);
        // A stroke must cover at least one device pixel and show ink somewhere along it.
        QVERIFY2(!widths.isEmpty() && widths.count(-1) < widths.size(), stroke.name);
        for (const int width : widths) {
            // A -1 width is a gap, and only dashed strokes may have gaps.
            QVERIFY2(width > 0 || stroke.dashed, qPrintable(QString("%1 has a gap").arg(stroke.name)));
            QMap<int, QString>& seen = stroke.edge ? edgeWidths : thinWidths;
            if (width > 0 && !seen.contains(width))
                seen.insert(width, stroke.name);
        }
    }
    const auto describe = [](const QMap<int, QString>& widths) {
        QStringList parts;
        for (auto it = widths.begin(); it != widths.end(); ++it)
            parts << QString("%1 px (%2)").arg(it.key()).arg(it.value());
        return parts.join(", ");
    };
    // Across all strokes, the section's edges must share one width and the thin lines another one.
    // At 1.25 that rules out some edges being 1 pixel wide and others 2.
    QVERIFY2(edgeWidths.size() == 1, qPrintable(describe(edgeWidths)));
    QVERIFY2(thinWidths.size() == 1, qPrintable(describe(thinWidths)));

    // Each label where it stands at 100 %, in the picture's pixels: y, y, x, x, h, b, tw and tf.
    const QRect labels[] = {
        {56, 8, 5, 7},   {56, 129, 5, 7}, {10, 58, 5, 7},  {95, 58, 5, 7},
        {109, 65, 7, 5}, {56, 120, 5, 7}, {64, 56, 11, 7}, {19, 83, 7, 11},
    };
    for (const QRect& letters : labels) {
        // QRect::center() rounds down, and the added 0.5 moves to that pixel's middle. For
        // example, {56, 8, 5, 7} gives (58.5, 11.5), which at 1.25 is (73.125, 14.375) and becomes
        // the device point (73, 14).
        const QPointF centre = QPointF(letters.center()) + QPointF(0.5, 0.5);
        QVERIFY2(drawnInWholeDots(shown, origin + (centre * scale).toPoint(), approved.copy(letters)),
                 qPrintable(QString("letters at (%1, %2)").arg(letters.x()).arg(letters.y())));
    }
}

void Form1Test::songBoxesDrawTheirDigitsInSolidBlack_data()
{
    // Each row gives the device pixel ratio the three boxes are rendered at.
    QTest::addColumn<qreal>("scale");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("125 %") << 1.25;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("175 %") << 1.75;
}

void Form1Test::songBoxesDrawTheirDigitsInSolidBlack()
{
    QFETCH(qreal, scale);
    // Smoothed hairline strokes come out grey and read as disabled text: inside its frame, each
    // of the three boxes shows only its white ground and fully black ink, on any screen.
    const int frame = qCeil(2 * scale) + 1; // a logical pixel's line may straddle two device pixels
    // These are the three input boxes whose font role lists the serif faces first.
    for (const QString name : {box::windPressure, box::wallWeight, box::columnSpacing}) {
        QLineEdit* box = find<QLineEdit>(name);
        // Removing any selection keeps the highlight colour out of the inspected area.
        box->deselect();
        // The frame margin is 3 device pixels at 1.0, 4 at 1.25 and 1.5, and 5 at 1.75, all from
        // qCeil(2 * scale) + 1.
        const QImage image = renderedAt(box, scale);
        int ink = 0;
        for (int y = frame; y < image.height() - frame; ++y)
            for (int x = frame; x < image.width() - frame; ++x) {
                const QRgb c = image.pixel(x, y);
                QVERIFY2(c == qRgb(255, 255, 255) || c == qRgb(0, 0, 0),
                         qPrintable(QString("%1 (%2, %3): #%4").arg(name).arg(x).arg(y).arg(c & 0xFFFFFF, 6, 16)));
                ink += c == qRgb(0, 0, 0);
            }
        // More than twenty black pixels show that digits were actually drawn, not just an empty
        // white box.
        QVERIFY2(ink > 20, qPrintable(name + " shows no digits"));
    }
}

// Clicking Command2 hides the window. The Form1 object itself lives on until cleanup() destroys
// it.
void Form1Test::exitClosesTheWindow()
{
    QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
    QVERIFY(!m_form->isVisible());
}

// QTEST_MAIN creates the QApplication and runs every private slot. The .moc include is needed
// because Form1Test declares Q_OBJECT in this source file.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
