#pragma once
// The locales of engineers who write a decimal comma, by every name a C library may know them by:
// glibc's, then the two Windows spellings.
#include <array>
#include <string>

using LocaleNames = std::array<const char*, 3>;
inline constexpr LocaleNames kGermanLocale{"de_DE.UTF-8", "German_Germany.1252", "de-DE"};
inline constexpr LocaleNames kFrenchLocale{"fr_FR.UTF-8", "French_France.1252", "fr-FR"};

// Sets the C library's locale (LC_ALL) by the first of `names` it knows and returns that name;
// "" when it knows none, the locale then unchanged.
std::string SetLocaleByAnyName(const LocaleNames& names);
