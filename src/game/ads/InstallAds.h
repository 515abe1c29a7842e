/*
 * Declares the adverts' installer, with Node forward-declared to spare an include.
 */
#pragma once

namespace engine {
class Node;
}

namespace vintral {

void InstallAds(engine::Node& root);

}  // namespace vintral
