#pragma once

/// The rules that gate the home screen's profile button and its one-time tutorial.
namespace vintral::FirstTimeProfileShower {

/// The 1-based level from which the button shows; a negative one shows it from the start, with no tutorial.
int UnlockLevel();
bool TutorialEnabled();
bool IsButtonUnlocked();
bool ShouldShowTutorial();
void MarkSeen();

}  // namespace vintral::FirstTimeProfileShower
