/*
 * Gives UI tests a canvas, helpers that build boxes on it, and a finger. Each finger action
 * converts its canvas point to the screen, queues it and runs a step, so its effects can be
 * checked as soon as the call returns.
 */
#pragma once

#include "engine/core/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "support/AppTest.h"

/// An app with one canvas, and a finger that works in canvas units.
class UiTest : public AppTest {
protected:
    using Node = engine::Node;
    using Vec2 = engine::Vec2;

    static Node& Box(Node& parent, Vec2 size, Vec2 position = {}) {
        return engine::ui::RectOf(parent.AddChild("box")).SetSize(size).SetAnchored(position).node;
    }

    // A box that takes input, so it can be hit and also covers what lies beneath.
    static Node& Solid(Node& parent, Vec2 size, Vec2 position = {}) {
        Node& node = Box(parent, size, position);
        node.Add<engine::ui::Graphic>().takesInput = true;
        return node;
    }

    void Press(Vec2 point) {
        engine::Input::QueuePress(engine::ui::CanvasToScreen(point));
        Step();
    }

    void MoveTo(Vec2 point) {
        engine::Input::QueueMove(engine::ui::CanvasToScreen(point));
        Step();
    }

    void Release(Vec2 point) {
        engine::Input::QueueRelease(engine::ui::CanvasToScreen(point));
        Step();
    }

    void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }

    Node& canvas = Node::Create("canvas").Add<engine::ui::Canvas>().node;
};

// Compares x and y by distance; a Vec3 loses its z here.
#define EXPECT_AT(actual, x, y) EXPECT_LT(glm::distance(engine::Vec2(actual), engine::Vec2(x, y)), 0.01f)
