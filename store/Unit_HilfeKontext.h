#pragma once
// The context numbers of the help topics, as the help project file names them.

inline constexpr int hkStartseite = 1000;
inline constexpr int hkErsteSchritte = 1001;
inline constexpr int hkKategorien = 1002;
inline constexpr int hkBuchungen = 1003;
inline constexpr int hkBerichte = 1004;
inline constexpr int hkAuswertung = 1005;
inline constexpr int hkEinstellungen = 1006;
inline constexpr int hkPasswortschutz = 1007;
inline constexpr int hkLizenz = 1011;
inline constexpr int hkImport = 1012;
