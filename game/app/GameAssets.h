// The texture slot or sample index of every image and sound that InitGame loads, by file name.
// Naming: "tex" + the file name without extension ("GlowBox.tga" -> texGlowBox, "_bump" -> "Bump",
// "flag_deu.dds" -> texFlagDeu); "snd" + the sound's name ("NoCash.wav" -> sndNoCash).
// A numbered family is an array indexed from 0. Until a load succeeds a global holds -1.
#pragma once

#include <cstdint>

// loader (bar 0)
extern int32_t texLoader0;  // the empty bar
extern int32_t texLoader1;  // the full bar
// 0.05
extern int32_t texTiles;  // 16 x 16 tile atlas
// 0.10
extern int32_t texWater1;
extern int32_t texWater2;
extern int32_t texWaterImage;
// 0.15
extern int32_t texCrossHair001;  // aiming cross of the game view
extern int32_t texCrossHair002;  // mouse cursor
extern int32_t texMinimap;       // replaced by each map's minimap
extern int32_t texDetail;
extern int32_t texBGVeteran;
extern int32_t texBGVeteranBump;
extern int32_t texBGChallenges;
extern int32_t texBGChallengesBump;
// 0.20
extern int32_t texTurretShopBG;
extern int32_t texTurretShopBGBump;
extern int32_t texFlagDeu;
extern int32_t texFlagEng;
extern int32_t texMisDone;
// 0.25
extern int32_t texMenuMainBG;
extern int32_t texMenuMainTitle;
extern int32_t texMenuMainBGBump;
// 0.35
extern int32_t texGenericBG;
extern int32_t texGenericBGBump;
extern int32_t texMinimapFrame;
// 0.40
extern int32_t texWorldBG;
extern int32_t texWorldBGBump;
extern int32_t texHowToEng;
extern int32_t texHowToGer;
extern int32_t texGlowBox;
// 0.50 (then the font)
extern int32_t texResults;
// 0.55
extern int32_t texMapPoint;
extern int32_t texShopIcnSell;
// 0.60
extern int32_t texShopIcn[13];  // "ShopIcn00%d.bmp" 1..13: entry i is turret type i
extern int32_t texVetPrev[8];   // "VetPrev00%d.dds" 0..7
extern int32_t texChaPrev[6];   // "ChaPrev00%d.dds" 0..5
// 0.65
extern int32_t texShopIcnAir[4];  // "ShopIcnAir00%d.bmp" 1..4: entry i is strike i
extern int32_t texShopIcnObj[4];  // "ShopIcnObj00%d.bmp" 1..4: entry i is object i

// Sound effects from "data/SoundFX.dp3", in load order.
extern int32_t sndButton;
extern int32_t sndCannon;
extern int32_t sndEnergy;
extern int32_t sndExplosion;
extern int32_t sndExplosionMini;
extern int32_t sndSplatter;
extern int32_t sndWave;
extern int32_t sndShieldOn;
extern int32_t sndShieldOff;
extern int32_t sndButtonOver;
extern int32_t sndBuy;
extern int32_t sndNoCash;
extern int32_t sndBurn;
extern int32_t sndFlak;
extern int32_t sndCivillian;
extern int32_t sndFireRing;
extern int32_t sndMessage;
extern int32_t sndRain;  // looping

// The six looping music tracks by music number (the MUSIC keyword of operation and story files).
enum : int { MusicStory = 0, MusicGame01 = 1, MusicGame02 = 2, MusicGame03 = 3, MusicGame04 = 4, MusicTitleSong = 5 };
extern int32_t musicTracks[6];

// Every texture and sample global back to -1.
void ClearAssetIndices();
