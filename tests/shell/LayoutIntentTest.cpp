// --fill and --debond on the command line: how they read, and that a batch run with them writes
// exactly what typing the same codes and lengths into the form and pressing Continue writes.
#include "shell/CommandLine.h"

#include "document/TendraDoc.h"
#include "form/TendraView.h"
#include "framework/Numbers.h"
#include "resources/ControlIds.h"
#include "support/RecordingUi.h"
#include "support/RunFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

int RunBatch(const TempFolder& folder, std::vector<std::string> options, std::string* messages = nullptr)
{
    std::vector<std::string> arguments = {"--batch", "--folder", folder.Path()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> exitCode = shell::RunWithoutWindow(shell::ParseCommandLine(arguments), out, err);
    if (messages)
        *messages = err.str();
    return exitCode.value_or(-1);
}

} // namespace

TEST(LayoutIntentCommandLine, ReadsFillAndDebondWithBatchOnly)
{
    const std::vector<std::string> both = {"--batch", "--fill=30:2", "--debond", "8th:4@6,4@12"};
    const shell::CommandLine line = shell::ParseCommandLine(both);
    ASSERT_EQ(line.action, shell::CommandLine::Action::Batch) << line.error;
    EXPECT_EQ(line.intent.fill, (form::FillCount{30, 2}));
    ASSERT_TRUE(line.intent.debond);
    EXPECT_EQ(line.intent.debond->edition, section::DebondEdition::Eighth2017);
    EXPECT_EQ(line.intent.debond->asks.size(), 2u);

    const std::vector<std::vector<std::string>> wrong = {
        {"--fill", "30"},                        // no --batch
        {"--batch", "--fill"},                   // no count
        {"--batch", "--fill", "30:"},            // no draped count
        {"--batch", "--fill", "-3"},
        {"--batch", "--fill", "30", "--fill", "20"},
        {"--batch", "--debond", "4"},            // no length
        {"--batch", "--debond=4@6,4@6"},         // a length twice
    };
    for (const std::vector<std::string>& arguments : wrong) {
        const shell::CommandLine parsed = shell::ParseCommandLine(arguments);
        EXPECT_EQ(parsed.action, shell::CommandLine::Action::UsageError) << arguments.back();
    }
}

TEST(LayoutIntentBatch, WritesWhatTypingTheSameCodesWrites)
{
    TempFolder byIntent;
    byIntent.CopyFrom(ExamplePath("aashto-type-iv-us"));
    ASSERT_EQ(RunBatch(byIntent, {"--fill", "22", "--debond", "2@6,2@12"}), shell::kExitCompleted);

    // The same layout typed: every cell that differs, in typing order, then the two lengths.
    RecordingUi storedUi;
    const CTendraDoc stored(storedUi, byIntent.Path());
    TempFolder typed;
    typed.CopyFrom(ExamplePath("aashto-type-iv-us"));
    RecordingUi ui;
    CTendraDoc doc(ui, typed.Path());
    CTendraView view(doc);
    view.OnInitialUpdate();
    for (int row = 1; row <= 9; ++row)
        for (int column = 0; column < 14; ++column)
            if (view.CellTakesCode(row, column) && view.Working().Cell(row, column) != stored.Cell(row, column)) {
                view.Controls().UserEditText(ids::GridCellId(row, column), stored.Cell(row, column));
                view.Controls().UserFinishEdit(ids::GridCellId(row, column));
            }
    for (int group : {1, 2}) {
        const int box = ids::kDebondLengthBoxes[static_cast<std::size_t>(group)];
        view.Controls().UserEditText(box, fw::FormatShortest(stored.m_debondLength[static_cast<std::size_t>(group)]));
        view.Controls().UserFinishEdit(box);
    }
    EXPECT_EQ(stored.m_debondLength[1], 6.0);
    EXPECT_EQ(stored.m_debondLength[2], 12.0);
    ASSERT_EQ(view.OnContinue(), CTendraView::ContinueResult::Completed) << (ui.messages.empty() ? "" : ui.messages[0]);
    for (const std::string& file : kRunFiles)
        EXPECT_EQ(byIntent.Read(file), typed.Read(file)) << file;
}

TEST(LayoutIntentBatch, ACountThatDoesNotFitOrADebondingThatBreaksTheRulesWritesNothing)
{
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--fill", "500"}, std::vector<std::string>{"--fill", "22", "--debond", "9@6"}}) {
        TempFolder folder;
        folder.CopyFrom(ExamplePath("aashto-type-iv-us"));
        std::string messages;
        EXPECT_EQ(RunBatch(folder, options, &messages), shell::kExitRefused) << options.back();
        EXPECT_FALSE(messages.empty());
        for (const std::string& file : kRunFiles)
            EXPECT_FALSE(folder.Exists(file)) << file;
    }
}
