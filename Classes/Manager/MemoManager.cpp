/*
 * Looks for a pad on the current scene layer by node name and shows it again, adding a new one
 * only if none is found.
 */
#include "Classes/Manager/MemoManager.h"

#include "Classes/Manager/SceneManager.h"
#include "Classes/Scenes/MemoLayer.h"

namespace {

constexpr int PAD_ORDER = 200;

} // namespace

void MemoManager::show() const
{
    if (!isEnabled)
        return;
    if (auto* pad = dynamic_cast<MemoLayer*>(currentSceneLayer()->findChild(MemoLayer::NODE_NAME)))
        pad->show();
    else
        currentSceneLayer()->addChild(MemoLayer::create(), PAD_ORDER);
}
