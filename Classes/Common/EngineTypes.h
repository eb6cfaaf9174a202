/*
 * Brings the engine's common types and functions into the global namespace, so that code including
 * this header can write `Node` or `make` without the engine's prefix.
 */
#pragma once

// The engine's everyday vocabulary, under the short names that game code uses.

#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Layouts/LayoutLoader.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Widgets/Button.h"

using Engine::Action, Engine::Button, Engine::Color, Engine::Director, Engine::ImageView, Engine::Language;
using Engine::deviceLanguage, Engine::loadLayout, Engine::make, Engine::windowSize;
using Engine::Node, Engine::Point, Engine::Ptr, Engine::Rect, Engine::Size, Engine::Text, Engine::Touch;
using Engine::TouchPhase, Engine::Widget;

namespace Actions = Engine::Actions;
namespace Colors = Engine::Colors;

using Callback = std::function<void()>;

// The two ends of an eight-bit opacity.
constexpr std::uint8_t OPAQUE = 255;
constexpr std::uint8_t TRANSPARENT = 0;
