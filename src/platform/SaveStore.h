#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// The save file: whole records under string keys.
///
/// A write answers whether it reached the disk. One that did not is logged as an error; it still reads back, and goes
/// out together with the next write.
class SaveStore {
public:
    virtual ~SaveStore() = default;

    virtual std::optional<std::string> Load(std::string_view key) const = 0;
    virtual bool Save(std::string_view key, std::string_view record) = 0;
    virtual bool Delete(std::string_view key) = 0;
    /// The keys held, changes not yet on the disk included, that start with `prefix`, in order.
    virtual std::vector<std::string> KeysStartingWith(std::string_view prefix) const = 0;

    /// Stores every record and preference that `changes` writes, or none. Transactions nest: nothing reaches the disk
    /// before the outermost one ends, so only its answer counts.
    virtual bool Transact(const std::function<void()>& changes) = 0;

    /// The content has been loaded and makes sense: keeps a copy of it to fall back to.
    virtual void KeepCopy() = 0;

    /// The content makes no sense: keeps it under another name and goes back to the kept copy, preferences included.
    /// The store is left empty when there is no copy, or when the copy is what made no sense.
    virtual void FallBack(std::string_view reason) = 0;
};

}  // namespace velmora
