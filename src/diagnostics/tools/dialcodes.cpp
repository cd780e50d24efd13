// SPDX-License-Identifier: MIT
// Build-time generator: the region-to-dialling-code table, taken from libphonenumber once,
// so the program does not load the library's metadata at every start.
#include <phonenumbers/phonenumberutil.h>

#include <cstdio>
#include <set>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out)
        return 1;
    const auto* util = i18n::phonenumbers::PhoneNumberUtil::GetInstance();
    std::set<std::string> regions;
    util->GetSupportedRegions(&regions);
    std::fprintf(out, "// Generated from libphonenumber at build time.\n");
    for (const std::string& region : regions)
        std::fprintf(out, "{\"%s\", %d},\n", region.c_str(), util->GetCountryCodeForRegion(region));
    return std::fclose(out) == 0 ? 0 : 1;
}
