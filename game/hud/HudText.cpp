// The bilingual text table of the game's screens (Windows-1252 bytes, 0xAE as line break).
#include "BuildConfig.h"
#include "core/GameConfig.h"
#include "hud/Hud.h"

namespace {

// Holds the screen texts in English and German and hands them out by id. kRows lists just the ids
// that have a text; BuildTable spreads these rows at compile time over two arrays with one slot
// per id, and RowsAscendInRange makes the build fail when the ids are out of order, repeated or
// out of range. GetText then needs one bounds check and one array access, and picks the language
// from gameConfig on each call. Raising the highest id means raising this constant too, because it
// sizes the arrays and sets the limit in both checks.
const int kTextSlots = 127;  // ids 0 to 126

// One text in both languages. The id, not the position in kRows, decides where a row lands, so
// gaps are fine: 3 to 20, 108 and 116 to 126 have no row. A row that leaves out its last string
// still compiles and gets a null german pointer, which would overwrite the empty text put there by
// BuildTable.
struct TextRow {
  // Index into both arrays of TextTable. Callers pass it as a plain number, as DrawScore does with
  // 86 for "Score:", so giving a row another id changes what those callers show without any
  // compile error.
  int id;
  // Adjacent literals join into one string, and a piece that is just "\256" makes an empty line,
  // as after "Sell turrets". The comma after the last English piece is what separates the
  // languages: without it the German pieces would join on to the English text and german would be
  // null.
  const char* english;
  // Octal escapes end after three digits at most, so the letter after an umlaut is left alone. A
  // hex escape would run on: in "besch\344digte" the d after the umlaut is itself a hex digit and
  // would be taken into the escape.
  const char* german;
};

// Every id that has a text; umlauts as octal escapes, "\256" breaks the line.
constexpr TextRow kRows[] = {
    {0, "Really quit?", "Beenden?"},
    {1, "Yes", "Ja"},
    {2, "No", "Nein"},
    {21, "Start game", "Spiel starten"},
    {22, "Settings", "Optionen"},
    {23, "How to play", "Hilfe"},
    {24, "Quit", "Ende"},
    {25, "Let it rock!", "Lass es knallen!"},
    {26, "Setup the game", "Spiel einstellen"},
    {27, "See how to play this game", "Kurze Spieleinf\374hrung"},
    {28, "See who created this game", "Die Credits ansehen"},
    {29, "Leave the game", "Spiel verlassen"},
    {30, "Campagne", "Kampagne"},
    {31, "Veteran's ops", "Veteranen Ops"},
    {32, "Challenges", "Challenges"},
    {33, "Selfmade maps", "Eigene Maps"},
    {34, "Play the main campagne", "Die Hauptkampagne spielen"},
    {35, "Extra-difficult missions", "Besonders schwere Missionen"},
    {36, "Play for highscores", "Um Highscores spielen"},
    {37, "Play selfmade maps", "Selbst gemachte Maps spielen"},
    {38, "Go back to the main menu", "Zur\374ck zum Hauptmen\374"},
    {39,
     "Mission 1: 'Dryfire'\256"
     "Thin paths and too many\256"
     "enemies...not good!",
     "Mission 1: 'Dryfire'\256"
     "Schmale Wege und zu\256"
     "viele Gegner...nicht gut!"},
    {40,
     "Mission 2: 'Wormhole'\256"
     "Defending this canyon\256"
     "will get really tough!",
     "Mission 2: 'Wormhole'\256"
     "Diesen Canyon zu verteidigen\256"
     "wird hart!"},
    {41,
     "Mission 3: 'Scavenger'\256"
     "It seems as if you are\256"
     "surrounded...",
     "Mission 3: 'Scavenger'\256"
     "Es scheint als w\344rest\256"
     "du umzingelt..."},
    {42,
     "Mission 4: 'Tear drop'\256"
     "Small islands -\256"
     "small hope...",
     "Mission 4: 'Tear drop'\256"
     "Kleine Inseln -\256"
     "wenig Hoffnung..."},
    {43,
     "Mission 5: 'Renegade'\256"
     "And again:\256"
     "a real jaw-breaker!",
     "Mission 5: 'Renegade'\256"
     "Und wieder:\256"
     "ein echter Kieferbrecher!"},
    {44,
     "Mission 6: 'Cold blood'\256"
     "Step by step they\256"
     "will rip you apart...!",
     "Mission 6: 'Cold blood'\256"
     "Sie werden dich Schritt f\374r\256"
     "Schritt fertig machen..."},
    {45,
     "Mission 7: 'Fever'\256"
     "A very unusual map.\256"
     "Unusually difficult, too.!",
     "Mission 7: 'Fever'\256"
     "Eine ungew\366hnliche Map...\256"
     "...ungew\366hnlich schwer!"},
    {46,
     "Mission 8: 'Impossible'\256"
     "Maybe the hardest BK3\256"
     "Mission so far...",
     "Mission 8: 'Impossible'\256"
     "Vieleicht die schwerste\256"
     "BK3 Mission aller Zeiten..."},
    {47,
     "Rescue: 'Death valley'\256"
     "Rescue as many civilians as\256"
     "possible while protecting\256"
     "your three desert HQs.",
     "Rescue: 'Death valley'\256"
     "Rette so viele Zivilisten wie\256"
     "m\366glich, w\344hrend du deine drei\256"
     "W\374sten-HQs verteidigst."},
    {48,
     "Rescue: 'Crossroads'\256"
     "They're comming from everywhere!\256"
     "Can you aim good enough\256"
     "to kill enemies only?",
     "Rescue: 'Crossroads'\256"
     "Sie kommen von allen Seiten!\256"
     "Kannst du genau genug schie\337en,\256"
     "um nur Gegner zu erwischen?"},
    {49,
     "Survival: 'Tripple lance'\256"
     "Three HQs and thousands\256"
     "of enemies. Not really fair, is it?",
     "Survival: 'Tripple lance'\256"
     "Drei HQs und tausende Gegner.\256"
     "Nicht wirklich fair, oder?"},
    {50,
     "Survival: 'Serpentine'\256"
     "Slowly they're fighting their\256"
     "way through your defenses.\256"
     "Hold them back as long\256"
     "as possible!",
     "Survival: 'Serpentine'\256"
     "Langsam k\344mpfen sie sich durch\256"
     "deine Abwehr. Halt sie so lang\256"
     "wie m\366glich zur\374ck!"},
    {51,
     "Cash: 'Surrounded'\256"
     "How much cash will you need\256"
     "to defend this small island?\256"
     "Less enough to beat\256"
     "the highscore?",
     "Cash: 'Surrounded'\256"
     "Wie viel Geld wirst du brauchen,\256"
     "um die Insel zu verteidigen?\256"
     "Wenig genug um den\256"
     "Highscore zu knacken?"},
    {52,
     "Cash: 'Crossbows'\256"
     "Two fronts at the same time.\256"
     "Can you handle that without\256"
     "spending to much money?",
     "Cash: 'Crossbows'\256"
     "Zwei Fronten auf einmal.\256"
     "Kannst du das schaffen ohne\256"
     "zu viel Geld auszugeben?"},
    {53, "Challenge results", "Challenge-Ergebnis"},
    {54, "Your score:", "Deine Punkte:"},
    {55, "Your name:", "Dein Name:"},
    {56,
     "(Just type your name on the keyboard (max 11 chars))",
     "(Tippe deinen Namen einfach ein (max. 11 Zeichen))"},
    {57, "Send online", "\334bertragen"},
    {58, "Select a campaign:", "W\344hle eine Kampagne:"},
    {59,
     "Use the mouse to scroll up and down - Press ESC or the right mouse button to return",
     "Hoch- und Runterscrollen mit der Maus - ESC oder rechte Maustaste um zur\374ckzukehren"},
    {60,
     "Hold the left/right mouse button to increase speed 4/8 times.",
     "Rechte/linke Mautaste halten, um Geschwindigkeit zu vervier-/verachtfachen."},
    {61,
     "Sell turrets\256"
     "\256"
     "Sell your turrets\256"
     "simply by clicking\256"
     "on them. You'll be\256"
     "payed back\256"
     "the full price!",
     "Gesch\374tz verkaufen\256"
     "\256"
     "Einfach auf ein\256"
     "Gesch\374tz klicken, um es\256"
     "zu verkaufen.\256"
     "Du bekommst den\256"
     "vollen Kaufpreis\256"
     "zur\374ck!"},
    {62,
     "Manual:\256"
     "MachineGun\256"
     "\256"
     "This weapon doesn't\256"
     "fire fast or accurate.\256"
     "Therefore it's\256"
     "extremely cheap.",
     "Manuell:\256"
     "Leichtes MG\256"
     "\256"
     "Diese Waffe schie\337t\256"
     "nicht besonders schnell\256"
     "oder genau.\256"
     "Daf\374r ist sie billig."},
    {63,
     "Manual:\256"
     "Dual-Minigun\256"
     "\256"
     "This weapon fires\256"
     "extremely fast and it's\256"
     "accuracy is acceptable.\256"
     "This turret is definately\256"
     "worth it's price!",
     "Manuell:\256"
     "Dual-Minigun\256"
     "\256"
     "Dieses Gesch\374tz feuert\256"
     "sehr schnell und recht\256"
     "genau.\256"
     "Sehr gutes Preis-\256"
     "Leistungsverh\344ltnis!"},
    {64,
     "Manual:\256"
     "Pulse-Turret\256"
     "\256"
     "This turret has a low\256"
     "rate of fire but high\256"
     "damage.\256"
     "The bullets have lots\256"
     "of splash-damage, too.",
     "Manuell:\256"
     "Energie-Gesch\374tz\256"
     "\256"
     "Zwar ist diese Waffe\256"
     "sehr langsam, hat daf\374r\256"
     "aber einen hohen\256"
     "Schaden mit\256"
     "Splash-damage."},
    {65,
     "Manual:\256"
     "RocketLauncher\256"
     "\256"
     "This turret has a\256"
     "very low rate of fire.\256"
     "This is compensated\256"
     "with enormous\256"
     "(splash) damage.",
     "Manuell:\256"
     "Raketenwerfer\256"
     "\256"
     "Die niedrige Feuerrate\256"
     "wird mit extremen\256"
     "Schden kompensiert.\256"
     "Der Schadensradius\256"
     "ist ebenfalls gro\337!"},
    {66,
     "Manual:\256"
     "Flak\256"
     "\256"
     "This weapon deals\256"
     "damage to hostile\256"
     "aircraft only.\256"
     "But it does so very\256"
     "well!",
     "Manuell:\256"
     "Flak\256"
     "\256"
     "Dieser Turm besch\344digt\256"
     "zwar nur Flugzeuge,\256"
     "dass daf\374r aber\256"
     "umso besser!"},
    {67,
     "Manual:\256"
     "FlameThrower\256"
     "\256"
     "This turret creates\256"
     "a constant blast of\256"
     "fire damaging all\256"
     "enemies inside.\256"
     "Very effective against\256"
     "humans, not so good\256"
     "against armored units\256"
     "(No damgae to aircraft).",
     "Manuell:\256"
     "Flammenwerfer\256"
     "\256"
     "Dieses Gesch\374tz erzeugt\256"
     "einen Flamenstrahl,\256"
     "der alle Bodeneinheiten\256"
     "darin verletzt.\256"
     "Gut gegen Personen,\256"
     "gepanzerte Gegner\256"
     "nehmen aber kaum\256"
     "Schaden!"},
    {68,
     "Automatic:\256"
     "MachineGun\256"
     "\256"
     "Stats are the same\256"
     "as the MachineGun.\256"
     "But this turret\256"
     "is controlled by AI.",
     "Automatisch:\256"
     "MachineGun\256"
     "\256"
     "\304hnlich wie die\256"
     "normale MachineGun,\256"
     "wird allerdings von\256"
     "der KI bedient."},
    {69,
     "Automatic:\256"
     "Dual-MiniGun\256"
     "\256"
     "Stats are the same\256"
     "as the MiniGun.\256"
     "But this turret\256"
     "is controlled by AI.",
     "Automatisch:\256"
     "Dual-MiniGun\256"
     "\256"
     "Funktionier genauso\256"
     "wie die normale\256"
     "MiniGun, wird aber\256"
     "von der KI bedient."},
    {70,
     "Automatic:\256"
     "Shotgun\256"
     "\256"
     "Also controlled by AI,\256"
     "this turret fires\256"
     "multiple bullets at once.",
     "Automatisch:\256"
     "Shotgun\256"
     "\256"
     "Dieses Gesch\374tz feuert\256"
     "mehrere Kugeln\256"
     "auf einmal ab.\256"
     "\304u\337erst effektiv!"},
    {71,
     "Automatic:\256"
     "SmartGun\256"
     "\256"
     "This turret's strength\256"
     "is that it always\256"
     "attacks the most\256"
     "dangerous enemy.",
     "Automatisch:\256"
     "SmartGun\256"
     "\256"
     "Die St\344rke dieser\256"
     "Waffe liegt darin,\256"
     "dass sie stets den\256"
     "gef\344hrlichsten Gegner\256"
     "angreift."},
    {72,
     "Triggered (LMB):\256"
     "Artillery\256"
     "\256"
     "Fires a grenade at\256"
     "the cursor when you hit\256"
     "the left mouse button.",
     "Linke Maustaste:\256"
     "Artillerie\256"
     "\256"
     "Beim dr\374cken der\256"
     "linken Maustaste feuert\256"
     "dieses Gesch\374tz eine\256"
     "Granate auf den\256"
     "Mauscursor."},
    {73,
     "Triggered (LMB):\256"
     "Cluster-Artillery\256"
     "\256"
     "Fires cluster-grenades\256"
     "with the left mouse\256"
     "button.",
     "Linke Maustaste:\256"
     "Cluster-Artillerie\256"
     "\256"
     "Beim dr\374cken der\256"
     "linken Maustaste feuert\256"
     "dieses Gesch\374tz mehrere\256"
     "Granaten auf den\256"
     "Mauscursor."},
    {74,
     "Triggered (RMB):\256"
     "Railgun\256"
     "\256"
     "Fires a deadly and\256"
     "accurate ray with\256"
     "the right mouse button.",
     "Rechte Maustaste:\256"
     "Railgun\256"
     "\256"
     "Schie\337t einen t\366dlichen\256"
     "und \344u\337erst genauen\256"
     "Stahl ab."},
    {75,
     "Acid strike\256"
     "\256"
     "Acid bombs smash down\256"
     "around the cursor,\256"
     "dealing medium damage\256"
     "to hostile units.\256"
     "\256"
     "Key: (1)\256"
     "\256"
     "RIGHT CLICK TO SELL!",
     "S\344ureregen\256"
     "\256"
     "S\344urebomben schlagen\256"
     "in einem keinen Bereich\256"
     "um den Cursor ein,\256"
     "und verursachen\256"
     "starke Sch\344den.\256"
     "\256"
     "Taste: (1)\256"
     "\256"
     "RECHTSKLICK ZUM\256"
     "VERKAUFEN!"},
    {76,
     "Napalm shower\256"
     "\256"
     "Absolute deadly\256"
     "air raid on the whole\256"
     "screen, kills almost\256"
     "everything.\256"
     "\256"
     "Key: (2)\256"
     "\256"
     "RIGHT CLICK TO SELL!",
     "Napalmdusche\256"
     "\256"
     "Ein absolut t\366dlicher\256"
     "Luftanriff, bei dem\256"
     "es auf dem ganzen\256"
     "Bildschirm Napalm\256"
     "regnet.\256"
     "\256"
     "Taste: (2)\256"
     "\256"
     "RECHTSKLICK ZUM\256"
     "VERKAUFEN!"},
    {77,
     "FireWall\256"
     "\256"
     "A ring of fire kills\256"
     "everything near\256"
     "your HQs.\256"
     "\256"
     "Key: (3)\256"
     "\256"
     "RIGHT CLICK TO SELL!",
     "Feuerring\256"
     "\256"
     "Ein Ring aus Feuer\256"
     "vernichtet alles\256"
     "in der n\344he\256"
     "ihrer HQs\256"
     "\256"
     "Taste: (3)\256"
     "\256"
     "RECHTSKLICK ZUM\256"
     "VERKAUFEN!"},
    {78,
     "Shield\256"
     "\256"
     "Creates a protective\256"
     "shield around your HQs\256"
     "and restores some\256"
     "health.\256"
     "\256"
     "Key: (4)\256"
     "\256"
     "RIGHT CLICK TO SELL!",
     "Schild\256"
     "\256"
     "Alle HQs werden\256"
     "von einem Schutzschild\256"
     "umgeben und etwas\256"
     "repariert.\256"
     "\256"
     "Taste: (4)\256"
     "\256"
     "RECHTSKLICK ZUM\256"
     "VERKAUFEN!"},
    {79,
     "Small mine\256"
     "\256"
     "Explodes when an\256"
     "enemy comes close\256"
     "enough.\256"
     "Can be placed on\256"
     "on free ground\256"
     "OR on water near\256"
     "the coast only.\256"
     "\256"
     "RIGHT CLICK TO\256"
     "SELL ALL MINES!",
     "Kleine Mine\256"
     "\256"
     "Explodiert, sobald ein\256"
     "Gegner nah genug\256"
     "kommt.\256"
     "Kann auf dem Land\256"
     "oder nahe der K\374ste\256"
     "platziert werden.\256"
     "\256"
     "RECHTSKLICK UM\256"
     "ALLE ZU VERKAUFEN!"},
    {80,
     "Big mine\256"
     "\256"
     "Works like the small\256"
     "mine but has much\256"
     "more damage.\256"
     "Can be placed on\256"
     "on free ground\256"
     "OR on water near\256"
     "the coast only.\256"
     "\256"
     "RIGHT CLICK TO\256"
     "SELL ALL MINES!",
     "Gro\337e Mine\256"
     "\256"
     "Explodiert, sobald ein\256"
     "Gegner nah genug\256"
     "kommt.\256"
     "Kann auf dem Land\256"
     "oder nahe der K\374ste\256"
     "platziert werden.\256"
     "\256"
     "RECHTSKLICK UM\256"
     "ALLE ZU VERKAUFEN!"},
    {81,
     "Fake HQ\256"
     "\256"
     "Distracts and stops\256"
     "hostile units.\256"
     "\256"
     "WARNING:\256"
     "This building can not\256"
     "be sold!",
     "Fake HQ\256"
     "\256"
     "Lenkt Gegner ab\256"
     "und h\344lt sie auf.\256"
     "ACHTUNG:\256"
     "Dieses Geb\344ude kann\256"
     "nicht verkauft werden!"},
    {82,
     "Tile repair kit\256"
     "\256"
     "Use this kit to\256"
     "restore damaged\256"
     "concrete tiles in\256"
     "order to place\256"
     "turrets on them.",
     "Reperatur-Kit\256"
     "\256"
     "Hiermit lassen sich\256"
     "besch\344digte Betonlatten\256"
     "wieder reparieren."},
    {83, "Back", "Zur\374ck"},
    {84, "Choose an operation!", "W\344hle eine Operation!"},
    {85, "Show map", "\334bersicht"},
    {86, "Score:", "Punkte:"},
    {87, "of", "von"},
    {88, "Total cash:", "Geld ges.:"},
    {89, "Failure!", "Niederlage!"},
    {90, "Success!", "Sieg!"},
    {91, "Next mission", "N\344chste Mission"},
    {92,
     "You have completed all missions of this operation!",
     "Sie haben alle Missionen erfolgreich abgeschlossen!"},
    {93,
     "Click 'Back' to return to the operation map...",
     "Dr\374cken sie 'Zur\374ck', um zur Karte zur\374ckzukehren..."},
    {94, "Mission status:", "Missionsstatus:"},
    {95, "Retry mission", "Wiederholen"},
    {96, "More than one HQ has been destroyed!", "Es wurde mehr als ein HQ zerst\366rt!"},
    {97, "Your HQ has been destroyed!", "Ihr HQ wurde zerst\366rt!"},
    {98, "You killed more than 5 civilians!", "Sie haben mehr als 5 Zivilisten get\366tet!"},
    {99, "Scroll speed (mouse):", "Scroll-speed (Maus):"},
    {100, "Scroll speed (keyboard):", "Scroll-speed (Tastatur):"},
    {101, "Audio volume:", "Lautst\344rke:"},
    {102, "Game settings", "Spieleinstellungen"},
    {103, "Use CG shader effects (e.g. bump mapping)", "CG Shader Effekte verwenden (z.B. Bumpmapping)"},
    {104, "Use menu particle effects", "Partikeleffekte im Men\374 verwenden"},
    {105, "Use multitexturing (makes the terrain look better)", "Multitexturing f\374r Terrain benutzen"},
    {106,
     "Use animated water (can cost a lot of performance)",
     "Wasser animieren (kann viel Performance kosten)"},
    {107,
     "CG and multitexturing can only be\256"
     "en/disabled in the game's launcher!",
     "CG und Multitexturing k\366nnen nur im\256"
     "Starter des Spiels an-/ausgeschaltet werden!"},
    {109, "Data have been sent although an error occured!", "Daten gesendet, obwohl ein Fehler auftrat!"},
    {110, "Data could not be sent!", "Daten konnten nicht gesendet werden!"},
    {111, "Sorry, you didn't rank :-(", "Sorry, du hattest zu wenig Punkte!"},
    {112, "Data have been sent!", "Daten wurden gesendet!"},
    {113, "Your rank is:", "Dein Rang ist:"},
    {114, "To see the whole list visit " BK3_HIGHSCORE_SITE "!", "Auf " BK3_HIGHSCORE_SITE " gibts die ganze Liste!"},
    {115, "(go to Community / Highscores )", "(unter Community / Highscores )"},
};

// Two parallel arrays that share one index, the text id. They hold pointers to the string literals
// of kRows and no characters of their own, so the strings need no freeing and stay valid for the
// whole run.
struct TextTable {
  // The column GetText reads when gameConfig.english is not zero.
  const char* english[kTextSlots];
  // The column GetText reads when gameConfig.english is zero, which is also the state of the
  // zero-initialised global before a settings file has been loaded, as SetDefaultConfig does not
  // set the language.
  const char* german[kTextSlots];
};

// The rows spread over the 127 slots; ids without a row keep the empty text.
constexpr TextTable BuildTable() {
  // The braces set all the pointers to null first. Before C++20 a constexpr function may not
  // declare a variable without initialising it, so they are needed even though the next loop
  // overwrites every slot.
  TextTable table{};
  // Has to run before the rows are copied, or it would wipe them. It gives gap ids such as 108 an
  // empty string instead of a null pointer, so callers can pass the result straight on to the text
  // drawing.
  for (int i = 0; i < kTextSlots; ++i) table.english[i] = table.german[i] = "";
  // The loop goes by row and not by slot: the fourth row of kRows has id 21 and fills slot 21,
  // while slots 3 to 20 keep their empty text.
  for (const TextRow& row : kRows) {
    // The index is not tested here. As kTable is evaluated at compile time, an id outside the
    // array is a compile error and not a stray write at run time.
    table.english[row.id] = row.english;
    // Both languages are written in the same pass, so an id that has a row gets its entry in both
    // columns or in neither.
    table.german[row.id] = row.german;
  }
  // Returned by value into kTable; as that is a constexpr variable, the copying takes place during
  // compilation and costs nothing at start-up.
  return table;
}

// Demands strictly rising ids, which rules out duplicates as well as disorder. BuildTable would
// not notice a duplicate by itself: the later row would silently replace the earlier one in both
// languages.
constexpr bool RowsAscendInRange() {
  // Starting at -1 lets id 0 pass as the first row and makes a negative first id fail, so no
  // separate lower bound is needed.
  int previous = -1;
  for (const TextRow& row : kRows) {
    // After 107 the id 109 passes, since gaps are allowed. A second 107 fails because 107 <= 107,
    // and 127 fails because it equals kTextSlots.
    if (row.id <= previous || row.id >= kTextSlots) return false;
    // Comparing each row with its direct predecessor is enough: when every step rises, no id can
    // equal any earlier one.
    previous = row.id;
  }
  return true;
}
// Stops the build with a readable message when a new row is put in the wrong place or reuses an
// id. The message spells out 127 as text, so it has to be edited by hand when kTextSlots changes.
static_assert(RowsAscendInRange(), "text ids are unique, ascending and below 127");

// Being constexpr, the table is complete before any code runs, so GetText can find its strings
// even when called while other globals are still being constructed. It is also read-only; a text
// can be changed only in kRows.
constexpr TextTable kTable = BuildTable();

}  // namespace

// Looks up the id in the finished table and uses no member of CHud, so it works before Init has
// loaded any texture. The returned pointer refers to a shared constant string that the caller must
// neither write to nor free.
const char* CHud::GetText(int id) {
  // The conversion folds the negative ids into the upper check: -1 becomes 4294967295 with a
  // 32-bit int and is refused by the single comparison that follows.
  const unsigned int slot = static_cast<unsigned int>(id);
  // Id 126 still passes and yields the empty text of its slot; 127 is the first one turned away
  // here. Either way the caller gets a valid empty string and not null.
  if (slot >= static_cast<unsigned int>(kTextSlots)) return "";
  // Any value other than zero selects English, which matters because the byte is taken from the
  // settings file without a range check. The flag is read on every call, so a changed language
  // shows at the next lookup, while pointers fetched earlier still refer to the old language.
  return gameConfig.english ? kTable.english[slot] : kTable.german[slot];
}
