// The check of the data files that the game cannot run without.
#pragma once

// Throws AssetError, naming the file, when the English or the chosen text table, a balance table, a map text or the
// configuration is missing or malformed. It reads the save for the language and writes nothing.
void CheckShippedAssets();
