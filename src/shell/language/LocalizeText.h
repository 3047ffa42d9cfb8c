#pragma once

#include <fmt/format.h>

#include "engine/widgets/Text.h"

namespace velmora {

/// Fills the `Text` of its object from the language pack, now and whenever another pack is loaded.
class LocalizeText : public Component {
public:
    template <class... Args>
    void SetLanguageId(std::string_view key, const Args&... arguments) {
        languageId = key;
        _param = {fmt::to_string(arguments)...};
        SetText();
    }

    void ReloadText() { SetText(); }
    void SetText();

    /// The text on its object, found on first use.
    Text& GetWidget() const;

    void Check(const ContentNode& at) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
    Task Initialize();

    std::string languageId;
    std::vector<std::string> _param;
    mutable Ref<Text> _txTmpText;
    Font _baseFont;
    TextStyle _baseMaterial;
    bool _isInit = false;

    BOOST_DESCRIBE_CLASS(LocalizeText, (Component), (), (), (languageId))
};

}  // namespace velmora
