#pragma once

#include "engine/assets/Content.h"
#include "engine/assets/Read.h"
#include "engine/core/Application.h"
#include "engine/core/Ref.h"

namespace velmora {

/// A record in a file of its own, read once and shared for as long as anyone holds it. In JSON it is the file's path.
template <class T>
class Asset {
public:
    Asset() = default;
    /// Wraps a record that was made in code.
    explicit Asset(T made) : record(std::make_shared<const T>(std::move(made))) {}

    static Asset Load(const std::string& path) {
        Asset asset;
        std::weak_ptr<const T>& shared = AppState<Cache>().records[path];
        asset.record = shared.lock();
        if (!asset.record) shared = asset.record = std::make_shared<const T>(Read<T>(Content::Parse(path)->Root()));
        return asset;
    }

    /// Any one of the type that someone holds at present; empty when there is none.
    static Asset FirstLoaded() {
        Asset asset;
        for (const auto& [path, shared] : AppState<Cache>().records) {
            if (!asset.record) asset.record = shared.lock();
        }
        return asset;
    }

    const T* Get() const { return record.get(); }
    explicit operator bool() const { return record != nullptr; }
    const T& operator*() const { return *operator->(); }
    const T* operator->() const {
        if (!record) ThrowEmptyRef(typeid(T*));
        return record.get();
    }
    bool operator==(const Asset&) const = default;

private:
    struct Cache {
        std::map<std::string, std::weak_ptr<const T>> records;
    };

    std::shared_ptr<const T> record;
};

template <class T>
void ReadValue(const ContentNode& node, Asset<T>& asset) {
    if (node.IsNull()) {
        asset = {};
        return;
    }
    Content::Require(node.String(), node);
    asset = Asset<T>::Load(node.String());
}

}  // namespace velmora
