#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string_view>

namespace velmora {

/// A language's name is also the name of its pack, and what the preference stores.
enum class Language { English = 10, French = 14 };
BOOST_DESCRIBE_ENUM(Language, English, French)

/// Whatever its case.
std::optional<Language> LanguageNamed(std::string_view name);
/// From a lower-case ISO 639 code.
std::optional<Language> LanguageOfCode(std::string_view code);

}  // namespace velmora
