/*
 * Names the engine's own component classes to a `ComponentTypes`, grouped by area. The function
 * keeps no state of its own: what it registers goes into the object that the caller passes. A new
 * engine component needs its header included here and its class added to one of the calls.
 */
#include "engine/EngineComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBoundaries.h"
#include "engine/camera/PanAndZoom.h"
#include "engine/input/Raycaster.h"
#include "engine/input/TouchArea.h"
#include "engine/render/Mask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SmoothMotion.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/widgets/Ambient.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Carousel.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SizeFitter.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

namespace velmora {

void RegisterEngineComponents(ComponentTypes& types) {
    types.Add<Ambient, Animator, AudioSource>();

    // `CameraController` has no include of its own name above; it comes in through another of the
    // headers.
    types.Add<Camera, CameraController, CameraBoundaries, PanAndZoom>();

    // `Skeleton` likewise arrives through another header, so dropping an include that looks unused
    // can break this list.
    types.Add<Skeleton, BoneFollower>();

    types.Add<Raycaster, TouchArea>();
    types.Add<Button, Toggle, ToggleGroup, ScrollView, Carousel, CarouselCell>();

    types.Add<Mask, MaskedBy, ParticleSystem, SmoothMotion, SortingGroup, SpriteRenderer>();

    types.Add<Canvas, CanvasGroup>();
    types.Add<Image, Text, LayoutGroup, LayoutElement, SizeFitter>();
}

}  // namespace velmora
