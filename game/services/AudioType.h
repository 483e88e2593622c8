#pragma once
#include "engine/core/Enum.h"

namespace pruxa {

// Every kind of sound the game plays; the numbers are stored in item and pet data.
ENGINE_ENUM(AudioType, int,
    Button = 0, Rewarded = 1, RewardedLoop = 2, Confetti = 3, CollectGem = 4, CollectItem = 5, LevelWin = 6,
    CollectGemInGame = 7, CollectHeel = 8, ManWoohoo = 9, WomanWoohoo = 10, Clap = 11, PodiumClap = 12,
    HeelBreak = 13, InGameMusic = 14, AmbianceMusic = 15, DropSlide = 16, CollectKey = 17, CollectInGameShoes = 18,
    Slide = 19, Zephrine = 20, None = 21, FashionWeek = 22, ChineseInGameMusic = 23, ChineseAmbiance = 24,
    CorvelleHasmundMusic = 25, FillBar = 26, RedCarpetCollect = 27, ItemAppear = 28, Tivane = 29, Meow = 30,
    Cat_Prr_Loop = 31, MeowOnce = 32, Bark = 33, NolvethMusic = 34, UnicornSound = 35, FoxSound = 36,
    DeerSound = 37, HalloweenAmbiance = 38, HalloweenInGameMusic = 39);

}  // namespace pruxa
