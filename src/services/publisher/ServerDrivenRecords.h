#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"

// What the publisher's server sends for the features that it lays out itself. The local backend offers none.

namespace OlvendSDK {

struct ContainerData {
    float width = 0, height = 0;
    JSON_MEMBERS(width, height)
};

/// A picture, a text or a button of an offer.
struct ComponentData {
    std::string type, url, characters, action, animation_url, font_post_script_name, stroke, fill, name;
    std::string text_align_horizontal, text_align_vertical;
    float x = 0, y = 0, width = 0, height = 0, font_size = 0, stroke_weight = 0, rotation = 0, real_w = 0, real_h = 0;
    JSON_MEMBERS(type, url, x, y, width, height, characters, action, font_size, animation_url, font_post_script_name,
                 stroke, stroke_weight, fill, rotation, name, text_align_horizontal, text_align_vertical, real_w,
                 real_h)
};

struct OfferUIData {
    ContainerData container;
    std::vector<ComponentData> components;
    JSON_MEMBERS(container, components)
};

struct SocialButtonData {
    std::string name, url;
    bool active = false;
    int reward = 0;
    JSON_MEMBERS(name, url, active, reward)
};

struct SocialButtonList {
    std::vector<SocialButtonData> buttons;
    JSON_MEMBERS(buttons)
};

}  // namespace OlvendSDK
