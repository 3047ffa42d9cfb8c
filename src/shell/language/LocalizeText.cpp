/*
 * Puts a key's text, and with several fonts its font and style, into the `Text` beside it.
 * `OnCreate` records the original font and style, then waits for the manager to be loaded; from
 * then on enabling registers the component for reloads and disabling removes it.
 */
#include "shell/language/LocalizeText.h"

#include "shell/language/LanguageManager.h"

namespace velmora {

void LocalizeText::SetText() {
    const Ref<LanguageManager> manager = LanguageManager::Instance();
    // A call that comes too early loses nothing: the key and arguments are kept, and `Initialize`
    // or a later reload shows them.
    if (languageId.empty() || !_isInit || !manager || !manager->HasPack()) return;

    Text& text = GetWidget();
    text.SetText(manager->GetTextByKey(languageId, _param));
    if (!manager->UseMultiFont()) return;
    text.SetFont(manager->GetLanguageFont(text.GetFont()));
    // Works from the recorded originals, since an earlier call may have replaced the widget's own.
    text.style = manager->GetFontMaterial(_baseFont, _baseMaterial);
}

Text& LocalizeText::GetWidget() const {
    if (!_txTmpText) _txTmpText = Object().Get<Text>();
    return *_txTmpText;
}

void LocalizeText::Check(const ContentNode& at) const {
    if (!Object().Get<Text>()) at.Fail("expected a Text on the same object");
}

void LocalizeText::OnCreate() {
    _baseFont = GetWidget().GetFont();
    _baseMaterial = GetWidget().style;
    StartTask(Initialize());
}

void LocalizeText::OnEnable() {
    const Ref<LanguageManager> manager = LanguageManager::Instance();
    if (!_isInit || !manager) return;
    manager->AddToCollection(this);
    ReloadText();
}

void LocalizeText::OnDisable() {
    if (const Ref<LanguageManager> manager = LanguageManager::Instance()) manager->RemoveFromCollection(this);
}

Task LocalizeText::Initialize() {
    co_await Until([] { return LanguageManager::Instance() && LanguageManager::Instance()->IsLoaded(); });
    _isInit = true;
    // An `OnEnable` before this point returned early, so it is run again; an object that is not
    // live registers when enabled.
    IsLive() ? OnEnable() : SetText();
}

}  // namespace velmora
