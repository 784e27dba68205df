#pragma once

// The engine's names that the whole game speaks in.

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Particles.h"

using engine::ActionPtr;
using engine::Button;
using engine::Colour;
using engine::Handler;
using engine::Key;
using engine::Label;
using engine::Layer;
using engine::Menu;
using engine::Node;
using engine::Particles;
using engine::ProgressBar;
using engine::Rect;
using engine::Ref;
using engine::Scene;
using engine::Sprite;
using engine::Touch;
using engine::Touches;
using engine::Vec2;
