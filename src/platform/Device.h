#pragma once

#include <string>

namespace velmora {

/// What the game may know about the device it runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The same at every start of this installation.
    virtual std::string UniqueId() const = 0;

    /// A lower-case ISO 639 code such as "en".
    virtual std::string SystemLanguage() const = 0;
};

}  // namespace velmora
