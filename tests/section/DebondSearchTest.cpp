#include "section/DebondSearch.h"

#include "section/SectionChecks.h"
#include "support/FormFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

std::string ReadExample(const std::string& name)
{
    std::ifstream in(std::string(std::getenv("TENDRA_EXAMPLES")) + "/aashto-type-iv-us/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(DebondSearchDebug, TypeIV)
{
    FormFixture f(Beam(2, "e", 4.5, ReadExample("coord.dat")));
    ASSERT_TRUE(f.view->FillByCount({31, 0}));
    std::string error;
    for (const char* spec : {"4@6,4@12", "4@6", "2@6,2@12", "8@6+12"}) {
        auto request = section::ParseDebondSpec(spec, section::DebondEdition::Ninth2020, error);
        ASSERT_TRUE(request) << error;
        const section::DebondAnswer answer = section::FindDebonding(*f.view, *request, {});
        std::cout << spec << ": " << answer.message << " [" << answer.evaluations << "]\n";
    }
}
