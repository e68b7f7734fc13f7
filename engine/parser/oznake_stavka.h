// Clause labels that both the common clause typing and the Slovenian one
// give: "(-STA" and sixteen attribute letters and ':' (docs/PATTERNS.md
// describes the attributes).
#pragma once

namespace oznake_stavka {

// Predicates of a participle or mood head: by verb kind ("p" present, "r"
// past, "g" conditional) and the bare participle ("v").
constexpr char kStaNpgpVt[] = "(-STAg-npgp-vt-------:";
constexpr char kStaNpppVt[] = "(-STAg-nppp-vt-------:";
constexpr char kStaNpprVt[] = "(-STAg-nppr-vt-------:";
constexpr char kStaNpvVt[] = "(-STAg-npv--vt-------:";

}  // namespace oznake_stavka
