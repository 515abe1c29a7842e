#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/kit/InfoPanelAnimator.h"
#include "game/kit/Widget.h"

namespace vintral::kit {

/// One line of a feature's rules: its picture on a disc beside its words, on felt of its colour.
struct Rule {
    const char* picture;
    const char* words;
    Color color;
};

/// Where a rules panel's rows stand, from the centre of the first down.
struct RuleRows {
    float top = 610;
    float step = 400;
    Vec2 size{960, 290};
    float iconSize = 170;
    float wordsHeight = 200;
};

/// What the panel's behaviour keeps of it.
struct RulesPanelParts {
    Widget title;
    /// Covers the whole screen: any tap closes the panel.
    Widget closeButton;
};

/// A full-screen page of rules over a backdrop: the title, a row for each rule and the tap prompt, each added to
/// `animators` in that order so that they pop in one after another.
RulesPanelParts RulesPanel(Node& root, std::string title, std::span<const Rule> rules,
                           std::vector<InfoPanelAnimator>& animators, const RuleRows& rows = {});

}  // namespace vintral::kit
