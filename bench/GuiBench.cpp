// The cell edit as the engineer makes it on screen: keys typed into the grid cell of the real
// main window (the form on screen and the section picture beside it), until the window has
// painted the result; and the window opened on a folder until its first frame is painted. Runs on
// the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "BenchSupport.h"

#include "app/FormWindow.h"
#include "app/PictureDock.h"
#include "app/TendraApp.h"
#include "resources/ControlIds.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

namespace measured {

// One code typed into a cell of the shown window, until the window has handled and painted it.
[[gnu::noinline]] void TypeCode(QLineEdit* cell, const QString& code)
{
    cell->selectAll();
    QTest::keyClicks(cell, code);
    QCoreApplication::processEvents();  // layout and paint of what changed
}

// The program started on `folder` as the command line starts it, until its window has painted.
[[gnu::noinline]] std::unique_ptr<CTendraApp> OpenWindow(QSettings& settings, const std::string& folder)
{
    auto app = std::make_unique<CTendraApp>(settings);
    app->InitInstance(folder, std::nullopt);
    QCoreApplication::processEvents();
    return app;
}

} // namespace measured

namespace {

// The beams the window is measured on.
enum class Beam {
    Kib120,      // KIB 120, 299 stations, a 1,000-point arch outline, every entry cell filled
    TypeIv,      // examples/type-iv-with-layout, its outline drawn through the given points
    Custom9x28,  // a metric custom grid, every entry cell filled; no outline
};

// The window on one beam's hand-over folder; shown.
class Window {
public:
    Window(Beam beam, bool picture, int outlinePoints = 1000, int rows = 9, int columns = 28)
        : m_settings(QString::fromStdString(m_folder.Path() + "settings.ini"), QSettings::IniFormat), m_app(m_settings)
    {
        bench::HandOver handOver;
        if (beam == Beam::TypeIv) {
            bench::WriteExample(m_folder, "type-iv-with-layout", outlinePoints);
        } else if (beam == Beam::Custom9x28) {
            handOver.beamType = 99;
            handOver.metric = true;
            handOver.beamHeight = 1.8;
            handOver.outlinePoints = 0;
            bench::WriteHandOver(m_folder, handOver);
        } else {
            bench::WriteHandOver(m_folder, handOver);
        }
        // A message box (no coord.dat for the custom grid) is answered at once: a modal loop would
        // wait for ever.
        m_app.Ui().SetDialogRunner([](QDialog&) { return static_cast<int>(QMessageBox::Yes); });
        m_app.InitInstance(m_folder.Path(), std::nullopt);
        CTendraView& view = m_app.Session().View();
        if (beam == Beam::Kib120)
            bench::FillKib(view, [this](int id, const std::string& code) { Type(id, code); });
        if (beam == Beam::Custom9x28) {
            for (const auto& [box, size] : {std::pair(ids::kRows, rows), std::pair(ids::kColumns, columns)}) {
                view.Controls().UserEditText(box, std::to_string(size));
                view.Controls().UserFinishEdit(box);
            }
            QCoreApplication::processEvents();
            for (int row = 1; row <= rows; ++row)
                for (int column = 0; column < CTendraView::kRuleColumns; ++column)
                    if (view.Controls().IsShown(ids::GridCellId(row, column)))
                        Type(ids::GridCellId(row, column), row == 1 && column < 3 ? "5" : "S");
        }
        if (!picture)
            m_app.Picture()->ViewAction()->trigger();
        QCoreApplication::processEvents();
    }

    QLineEdit* Cell(int row, int column) const
    {
        return qobject_cast<QLineEdit*>(m_app.Form()->Control(ids::GridCellId(row, column)));
    }

private:
    void Type(int id, const std::string& code)
    {
        auto* edit = qobject_cast<QLineEdit*>(m_app.Form()->Control(id));
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromStdString(code));
    }

    TempFolder m_folder;
    QSettings m_settings;
    CTendraApp m_app;
};

// The cell of row 1, column 0 takes `other` and its own code in turn, so every edit runs its
// rule in full and changes what the picture and the checks show.
void TypeInTurn(benchmark::State& state, const Window& window, const QString& held, const QString& other)
{
    QLineEdit* cell = window.Cell(1, 0);
    if (!cell || cell->text() != held) {
        state.SkipWithError("the grid does not hold the expected code");
        return;
    }
    const std::array<QString, 2> codes{other, held};
    std::size_t turn = 0;
    for (auto _ : state) {
        measured::TypeCode(cell, codes[turn]);
        turn ^= 1;
    }
    if (cell->text() != codes[turn ^ 1])
        state.SkipWithError("the edit was not taken");
}

void BM_GuiCellEdit(benchmark::State& state, bool picture)
{
    const Window window(Beam::Kib120, picture);
    TypeInTurn(state, window, QStringLiteral("1"), QStringLiteral("S"));
}
BENCHMARK_CAPTURE(BM_GuiCellEdit, kib120_with_picture, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GuiCellEdit, kib120_form_only, false)->Unit(benchmark::kMicrosecond);

// Type IV with its outline drawn through range(0) points; the picture shown when range(1) is 1.
void BM_GuiTypeIv(benchmark::State& state)
{
    const Window window(Beam::TypeIv, state.range(1) != 0, static_cast<int>(state.range(0)));
    TypeInTurn(state, window, QStringLiteral("3"), QStringLiteral("S"));
}
BENCHMARK(BM_GuiTypeIv)
    ->ArgNames({"points", "picture"})
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMicrosecond);

// A custom grid of range(0) rows and range(1) columns, every entry cell filled, picture shown.
void BM_GuiCustom(benchmark::State& state)
{
    const Window window(Beam::Custom9x28, true, 0, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TypeInTurn(state, window, QStringLiteral("5"), QStringLiteral("S"));
}
BENCHMARK(BM_GuiCustom)->ArgNames({"rows", "columns"})->Args({3, 7})->Args({9, 14})->Args({9, 28})->Unit(benchmark::kMicrosecond);

// The window opened on examples/type-iv-with-layout with its outline drawn through range(0)
// points, until painted.
void BM_GuiOpen(benchmark::State& state)
{
    TempFolder folder;
    bench::WriteExample(folder, "type-iv-with-layout", static_cast<int>(state.range(0)));
    QSettings settings(QString::fromStdString(folder.Path() + "settings.ini"), QSettings::IniFormat);
    for (auto _ : state) {
        std::unique_ptr<CTendraApp> app = measured::OpenWindow(settings, folder.Path());
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GuiOpen)->ArgName("points")->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
