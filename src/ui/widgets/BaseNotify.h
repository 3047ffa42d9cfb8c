#pragma once

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

/// Base of the buttons that wear a badge while something waits behind them.
class BaseNotify : public Component {
public:
    virtual bool IsActiveNotify() { return false; }

    void Refresh() {
        Log::Debug("Myhotelbutton refresh");
        objNotify->SetActive(IsActiveNotify());
    }

protected:
    Ref<SceneObject> objNotify;

private:
    BOOST_DESCRIBE_CLASS(BaseNotify, (Component), (), (objNotify), ())
};

}  // namespace velmora
