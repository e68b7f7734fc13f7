// The German weighted lemmas: the readings whose lemma the parse prefers
// (weight 1) or avoids (a pattern beginning with '+'). A pattern is
// "lemma+tag prefix*", with a sense in parentheses where the lexicon tells
// two lemmas of one spelling apart.
#include "engine/evaluation/analize_jezikov.h"

// A leading '+' is the sign and the later one separates lemma from tag, so "+nach Hause+R*" avoids
// the lemma "nach Hause" under tags starting with R. The sign belongs to the lemma and tag
// together: "wie+D*" is preferred while "+wie+V*" is avoided. A lemma needs one entry per tag
// prefix, as "+kurz+R*" and "+kurz+P*" show. Umlauts and sharp s are spelled as HTML entities, and
// a plain letter would make a different string. Keep the comma after each entry: without it the
// compiler joins two neighbouring literals into one pattern and the table silently loses an entry.
const char* const kUtezeneLemeDE[] = {
    "der (k)+Zk*", "man+Zn*", "Dort+So*", "Seine (m)+So*", "Seine (f)+So*", "Sieben+So*", "sieben+G*", "der (z)+Zz*",
    "verlassen+R*", "Wenn+Sos*", "Wenn+Sos*", "wie+D*", "beide (s)+Zc*", "selbst+L*", "Einzelne+Som*", "auf+R*",
    "Arme (f)+Soz*", "Arme (m)+Som*", "Zwecke+So*", "Fragen+So*", "das+Zk*", "Sie+So*", "Sie+So*", "+nach Hause+R*",
    "+nach Hause+R*", "Sein+S*", "Sein+S*", "Folgen+So*", "Sorgen+So*", "+eine Weile+R*", "+eine Weile+R*",
    "Wenn+So*", "+Arm+S*", "+Arm+S*", "einig+P*", "+doch+V*", "Zuhause+S*", "Zuhause+S*", "+immer (m)+R*",
    "+immer (m)+R*", "Spat+S*", "Klar (n)+S*", "Klar (mm)+S*", "+gerade+L*", "dagegen+R*", "Dort+Som*", "Dort+Som*",
    "+dort+R*", "Quell+S*", "dabei+R*", "Wellen+S*", "Kohl (m)+S*", "+denn+V*", "zu+R*", "zu+R*", "ab+R*", "ab+R*",
    "los+R*", "los+R*", "+mein+Zs*", "+mein+Zs*", "einen+G*", "einen+G*", "l&ouml;semittelartig+R*", "Anders+Sim*",
    "Rabatte+Soz*", "+trotz+D*", "+heute abend+R*", "+wie+V*", "+wie+V*", "+mehrere+L*", "Holz (mm)+Smm*",
    "Kraft (mm)+Smm*", "&Auml;sten+Sos*", "R&auml;ubern+Sos*", "Gl&uuml;ck (mm)+Smm*", "+Fleck (m)+Som*",
    "Junge (n)+Sos*", "Meer (mm)+Smm*", "+bestimmt+R*", "+bestimmt+R*", "Tief+S*", "+Wasser (n)+Sos*",
    "+Wa&szlig;er (n)+Sos*", "+deutsch+P*", "+lang+P*", "+lang+P*", "Oder+Sv*", "Oder+Sv*", "+als+V*", "+als+V*",
    "+West (m)+Som*", "+international+P*", "+mein+Zs*", "+Hessen+Sk*", "vollj&auml;hrig+R*", "vollj&auml;hrig+R*",
    "+Strand (m)+Som*", "+Russe+Sb*", "+schei&szlig;e+M*", "+schei&szlig;e+M*", "+Wien (nn)+Sns*",
    "+in jedem Fall+R*", "+in jedem Fall+R*", "Eng+Sm*", "+Krieg+Som*", "+Krieg+Som*", "+frei+P*", "+frei+P*",
    "gro&szlig;+R*", "+schon+L*", "+schon+L*", "Kopf (mm)+S*", "sommersprossig+R*", "sommersprossig+R*",
    "+gro&szlig;+P*", "+gro&szlig;+P*", "+von dem Scheitel bis zu der Sohle+R*",
    "+von dem Scheitel bis zu der Sohle+R*", "+Mars (mk)+Skm*", "+mehrfach+R*", "erw&uuml;nscht+R*",
    "erw&uuml;nscht+R*", "+wie viel+V*", "+wie viel+V*", "+wie viel+Z*", "+wie viel+Z*", "klasse+R*", "klasse+R*",
    "+kurz+R*", "+kurz+R*", "+kurz+P*", "+kurz+P*", "knallrot+R*", "knallrot+R*", "+lieb+P*", "+lieb+P*",
    "+Liebe+Soz*", "+Liebe+Soz*", "Herr (mm)+Smm*", "berufst&auml;tig+R*", "berufst&auml;tig+R*",
    "vollj&auml;hrig+R*", "vollj&auml;hrig+R*", "+gar+L*", "+Trieb (m)+Som*", "Du+Smm*", "Du+Smm*",
    "Sonntag (mm)+Smm*", "Freitag (mm)+Smm*", "Bi+Smm*", "Bi+Smm*", "Klar (mm)+Smm*", "Klar (mm)+Smm*",
    "Milch (mm)+Smm*", "Milch (mm)+Smm*", "Diener (mm)+Smm*", "Diener (mm)+Smm*", "Klar (mm)+Smm*", "Klar (mm)+Smm*",
    "Gl&uuml;ck (mm)+Smm*", "Gl&uuml;ck (mm)+Smm*", "+Frieden (m)+Som*", "+Speicher (m)+Som*", "+Thomas (mi)+Sim*",
    "Krebs (mm)+Smm*", "Mutter (mm)+Smm*", "Mutter (mm)+Smm*", "Leben (mm)+Smm*", "Leben (mm)+Smm*",
    "Wasser (mm)+Smm*", "Wa&szlig;er (mm)+Smm*", "Band (mm)+Smm*", "Stolz (mm)+Smm*", "Schauer (mm)+Smm*",
    "Kleber (mm)+Smm*", "In+Sm*", "In+Sm*", "+selbst+L*", "Mann (mm)+Smm*", "+als+D*", "+als+L*", "+als (nd)+V*",
    "+als (q)+V*", "Al+Sim*", "Al+Sim*", "dunkelhaarig+R*", "dunkelhaarig+R*", "Engel (mm)+Smm*", "Zimmer (mm)+Smm*",
    "Zimmer (mm)+Smm*", "Ganz+Smm*", "Ganz+Smm*", "Post (mm)+Smm*", "Post (mm)+Smm*", "+Strom+Som*",
    "Westen (mm)+Smm*", "Buch (mm)+Smm*", "Buch (mm)+Smm*", "Bier (mm)+Smm*", "Bier (mm)+Smm*", "Des+Sim*",
    "Des+Sim*", "F&ouml;rster (mm)+Smm*", "F&ouml;rster (mm)+Smm*", "Bi+Smm*", "Bi+Smm*", "Jung+Smm*", "Jung+Smm*",
    "Wald (mm)+Smm*", "Wald (mm)+Smm*", "feuchten+G*", "feuchten+G*", "+feucht+P*", "+feucht+P*",
};

// Counts array slots, so a pattern listed twice, such as "Wenn+Sos*", counts twice. The table has
// no null entry at its end; a loop over it must stop at this count, with valid indexes from 0 to
// the count minus 1. The division of the whole size by one pointer's size (80 / 8 gives 10
// entries) follows additions by itself, but works only where the full array is visible, so it has
// to stay in the same file as the table.
const int32_t kSteviloUtezenihLemDE = static_cast<int32_t>(sizeof(kUtezeneLemeDE) / sizeof(kUtezeneLemeDE[0]));
