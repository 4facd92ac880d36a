#include "support/Locales.h"

#include <clocale>

std::string SetLocaleByAnyName(const LocaleNames& names)
{
    for (const char* name : names)
        if (std::setlocale(LC_ALL, name))
            return name;
    return {};
}
