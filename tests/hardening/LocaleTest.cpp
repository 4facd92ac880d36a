// The whole run, from the hand-over files to the seven files, under the locales of engineers who
// write a decimal comma: every byte must be the one the C locale gives.
#include "hardening/HardeningSupport.h"
#include "support/Locales.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <map>
#include <stdexcept>
#include <string>

namespace {

using Files = std::map<std::string, std::string>;

// Starts the program on a Type IV folder (US units, outline form of dgn.dat) and on a custom grid
// folder (metric, grid form), types a layout into each and presses Continue.
Files RunBoth()
{
    Files files;
    for (int kind = 0; kind < 2; ++kind) {
        TempFolder folder;
        if (kind == 0)
            WriteTypeIvHandOver(folder);
        else
            WriteCustomHandOver(folder);
        Program program(folder.Path());
        if (kind == 0)
            TypeTypeIvLayout(program);
        else
            TypeCustomLayout(program);
        program.ui.Clear();
        EXPECT_EQ(program.view->OnContinue(), CTendraView::ContinueResult::Completed);
        EXPECT_TRUE(program.ui.messages.empty()) << ::testing::PrintToString(program.ui.messages);
        for (const auto& [name, bytes] : ReadRunFiles(folder))
            files[(kind == 0 ? "type-iv/" : "custom/") + name] = bytes;
    }
    return files;
}

// The decimal comma of the C++ library's locales, for a C++ library that names no locale but "C"
// (MinGW's).
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// The C library's and the C++ library's global locale, for one scope.
class ProcessLocale {
public:
    explicit ProcessLocale(const LocaleNames& names)
    {
        const std::string name = SetLocaleByAnyName(names);
        m_active = !name.empty();
        if (!m_active)
            return;
        std::locale cpp;
        try {
            cpp = std::locale(name);
        } catch (const std::runtime_error&) {
            cpp = std::locale(std::locale::classic(), new DecimalComma);
        }
        m_previous = std::locale::global(cpp);
    }
    ~ProcessLocale()
    {
        if (!m_active)
            return;
        std::locale::global(m_previous);
        std::setlocale(LC_ALL, "C");
    }
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;
    bool Active() const { return m_active; }

private:
    bool m_active = false;
    std::locale m_previous;
};

class LocaleRun : public ::testing::TestWithParam<const LocaleNames*> {};

} // namespace

TEST_P(LocaleRun, GivesTheBytesOfTheCLocale)
{
    const Files expected = RunBoth();
    ASSERT_EQ(expected.at("type-iv/strand.dat").find(','), std::string::npos);

    ProcessLocale locale(*GetParam());
    if (!locale.Active())
        GTEST_SKIP() << "the locale " << (*GetParam())[0] << " is not installed (scripts/setup generates it)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "the locale writes a decimal comma";
    const Files actual = RunBoth();
    for (const auto& [name, bytes] : expected)
        EXPECT_EQ(actual.at(name), bytes) << name;
}

INSTANTIATE_TEST_SUITE_P(DecimalComma, LocaleRun, ::testing::Values(&kGermanLocale, &kFrenchLocale),
                         [](const ::testing::TestParamInfo<const LocaleNames*>& info) {
                             return std::string((*info.param)[0]).substr(0, 5);
                         });
