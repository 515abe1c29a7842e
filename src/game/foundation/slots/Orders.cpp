#include "game/foundation/slots/Orders.h"

namespace vintral {

SlotTable<> MainMenuDeferredFailures{"MainMenuDeferredFailures",
                                     {
                                         "SkyRaceManager.WillFailOnNextStart",
                                         "RainbowYarnManager.WillFailOnNextStart",
                                     }};

SlotTable<> MainMenuOpening{"MainMenuOpening",
                            {
                                "ProfileButtonController.Open",
                                "BattlePassButtons.Open",
                                "ConsecutiveWinMainMenuUIController.Open",
                                "ConsecutiveWinLockedUIController.Open",
                                "SkyRaceMainButtonController.Open",
                                "SkyRaceLockedUIController.Open",
                                "RainbowYarnMainMenuUIController.Open",
                                "RainbowYarnLockedUIController.Open",
                                "TimedOfferMainMenuButton.Open",
                                "EndlessStitchMainButtonController.Open",
                                "ProgressOfferMainButtonController.Open",
                                "ButtonQuestMainMenuUIController.Open",
                                "ScheduledOfferMainMenuButton.Open",
                                "KnittingRaceMainButtonController.Open",
                                "KnittingRaceLockedUIController.Open",
                                "VidEdudMainButtonController.Open",
                                "VidEdudLockedUIController.Open",
                                "FollowUsManager.OpenPopUp",
                                "WatchPartyMainButtonController.Open",
                                "FreeBoosterMainMenuUIController.Open",
                                "LeagueMainButtonController.Open",
                                "DailyPuzzleMainButtonController.Open",
                                "DailyPuzzleLockedUIController.Open",
                                "NameInputRequestManager.OpenPopUp",
                            }};

SlotTable<> MainMenuClosing{"MainMenuClosing",
                            {
                                "ProfileButtonController.Close",
                                "BattlePassButtons.Close",
                                "ConsecutiveWinMainMenuUIController.Close",
                                "ConsecutiveWinLockedUIController.Close",
                                "SkyRaceMainButtonController.Close",
                                "SkyRaceLockedUIController.Close",
                                "RainbowYarnMainMenuUIController.Close",
                                "RainbowYarnLockedUIController.Close",
                                "TimedOfferMainMenuButton.Close",
                                "EndlessStitchMainButtonController.Close",
                                "ProgressOfferMainButtonController.Close",
                                "ButtonQuestMainMenuUIController.Close",
                                "ScheduledOfferMainMenuButton.Close",
                                "KnittingRaceMainButtonController.Close",
                                "KnittingRaceLockedUIController.Close",
                                "VidEdudMainButtonController.Close",
                                "VidEdudLockedUIController.Close",
                                "WatchPartyMainButtonController.Close",
                                "FreeBoosterMainMenuUIController.Close",
                                "LeagueMainButtonController.Close",
                                "DailyPuzzleLockedUIController.Close",
                            }};

SlotTable<> LevelScreenOpening{"LevelScreenOpening", {"SkyRaceGamePlayView.Open"}};

SlotTable<> LevelScreenLeaving{"LevelScreenLeaving",
                               {
                                   "BattlePassButtons.Close",
                                   "SkyRaceManager.LevelPlayedForThisSession",
                                   "SkyRaceGamePlayView.Close",
                               }};

}  // namespace vintral
