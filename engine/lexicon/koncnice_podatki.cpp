// The built-in ending tables as row sequences and runs; expanded into
// rows once, on first use (koncnice.cpp).
#include "engine/lexicon/koncnice_podatki.h"

namespace koncnice {

// A sequence: "suffix: tag tag; suffix: tag", an empty suffix being the stem
// alone; tags without their trailing dashes and the final x.
const T_ZAPOREDJE Zaporedja[] = {
    {"SL-1",
     "a: Pvomdi Pvomdt Pvosmi Pvosmt Pvozei; e: Pvommt Pvozer Pvozmi Pvozmt; ega: Pvom"
     "er Pvomet--d Pvoser; em: Pvomem Pvosem; emu: Pvomed Pvosed; i: Pvomeid Pvometd-n"
     " Pvommi Pvosdi Pvosdt Pvozdi Pvozdt Pvozed Pvozem; ih: Pvomdm Pvomdr Pvommm Pvom"
     "mr Pvosdm Pvosdr Pvosmm Pvosmr Pvozdm Pvozdr Pvozmm Pvozmr; im: Pvomeo Pvommd Pv"
     "oseo Pvosmd Pvozmd; ima: Pvomdd Pvomdo Pvosdd Pvosdo Pvozdd Pvozdo; imi: Pvommo "
     "Pvosmo Pvozmo; o: Pvosei Pvoset Pvozeo Pvozet"},
    {"SL-2",
     ": Rno"},
    {"SL-3",
     "a: Pvomdi Pvomdt Pvosmi Pvosmt Pvozei; e: Pvommt Pvozer Pvozmi Pvozmt; ega: Pvom"
     "er Pvomet--d Pvoser; em: Pvomem Pvosem; emu: Pvomed Pvosed; i: Pvomeid Pvometd-n"
     " Pvommi Pvosdi Pvosdt Pvozdi Pvozdt Pvozed Pvozem; ih: Pvomdm Pvomdr Pvommm Pvom"
     "mr Pvosdm Pvosdr Pvosmm Pvosmr Pvozdm Pvozdr Pvozmm Pvozmr; im: Pvomeo Pvommd Pv"
     "oseo Pvosmd Pvozmd; ima: Pvomdd Pvomdo Pvosdd Pvosdo Pvozdd Pvozdo; imi: Pvommo "
     "Pvosmo Pvozmo; e: Pvosei Pvoset; o: Pvozeo Pvozet"},
    {"SL-4",
     ": Psomein Psometn-n; a: Psomdi Psomdt Psosmi Psosmt Psozei; e: Psommt Psozer Pso"
     "zmi Psozmt; ega: Psomer Psomet--d Psoser; em: Psomem Psosem; emu: Psomed Psosed;"
     " i: Psommi Psosdi Psosdt Psozdi Psozdt Psozed Psozem; ih: Psomdm Psomdr Psommm P"
     "sommr Psosdm Psosdr Psosmm Psosmr Psozdm Psozdr Psozmm Psozmr; im: Psomeo Psommd"
     " Psoseo Psosmd Psozmd; ima: Psomdd Psomdo Psosdd Psosdo Psozdd Psozdo; imi: Psom"
     "mo Psosmo Psozmo; o: Psosei Psoset Psozeo Psozet"},
    {"SL-5",
     "en: Pkomein Pkometn-n; na: Pkomdi Pkomdt Pkosmi Pkosmt Pkozei; ne: Pkommt Pkozer"
     " Pkozmi Pkozmt; nega: Pkomer Pkomet--d Pkoser; nem: Pkomem Pkosem; nemu: Pkomed "
     "Pkosed; ni: Pkommi Pkosdi Pkosdt Pkozdi Pkozdt Pkozed Pkozem Pkomeid Pkometd-n; "
     "nih: Pkomdm Pkomdr Pkommm Pkommr Pkosdm Pkosdr Pkosmm Pkosmr Pkozdm Pkozdr Pkozm"
     "m Pkozmr; nim: Pkomeo Pkommd Pkoseo Pkosmd Pkozmd; nima: Pkomdd Pkomdo Pkosdd Pk"
     "osdo Pkozdd Pkozdo; nimi: Pkommo Pkosmo Pkozmo; no: Pkosei Pkoset Pkozeo Pkozet"},
    {"SL-6",
     "en: Pkomein Pkometn-n; ena: Pkomdi Pkomdt Pkosmi Pkosmt Pkozei; ene: Pkommt Pkoz"
     "er Pkozmi Pkozmt; enega: Pkomer Pkomet--d Pkoser; enem: Pkomem Pkosem; enemu: Pk"
     "omed Pkosed; eni: Pkommi Pkosdi Pkosdt Pkozdi Pkozdt Pkozed Pkozem Pkomeid Pkome"
     "td-n; enih: Pkomdm Pkomdr Pkommm Pkommr Pkosdm Pkosdr Pkosmm Pkosmr Pkozdm Pkozd"
     "r Pkozmm Pkozmr; enim: Pkomeo Pkommd Pkoseo Pkosmd Pkozmd; enima: Pkomdd Pkomdo "
     "Pkosdd Pkosdo Pkozdd Pkozdo; enimi: Pkommo Pkosmo Pkozmo; eno: Pkosei Pkoset Pko"
     "zeo Pkozet; na: Pkomdi Pkomdt Pkosmi Pkosmt Pkozei; ne: Pkommt Pkozer Pkozmi Pko"
     "zmt; nega: Pkomer Pkomet--d Pkoser; nem: Pkomem Pkosem; nemu: Pkomed Pkosed; ni:"
     " Pkommi Pkosdi Pkosdt Pkozdi Pkozdt Pkozed Pkozem Pkomeid Pkometd-n; nih: Pkomdm"
     " Pkomdr Pkommm Pkommr Pkosdm Pkosdr Pkosmm Pkosmr Pkozdm Pkozdr Pkozmm Pkozmr; n"
     "im: Pkomeo Pkommd Pkoseo Pkosmd Pkozmd; nima: Pkomdd Pkomdo Pkosdd Pkosdo Pkozdd"
     " Pkozdo; nimi: Pkommo Pkosmo Pkozmo; no: Pkosei Pkoset Pkozeo Pkozet"},
    {"SL-7",
     ": Pkomein Pkometn-n; a: Pkomdi Pkomdt Pkosmi Pkosmt Pkozei; e: Pkommt Pkozer Pko"
     "zmi Pkozmt; ega: Pkomer Pkomet--d Pkoser; em: Pkomem Pkosem; emu: Pkomed Pkosed;"
     " i: Pkommi Pkosdi Pkosdt Pkozdi Pkozdt Pkozed Pkozem Pkomeid Pkometd-n; ih: Pkom"
     "dm Pkomdr Pkommm Pkommr Pkosdm Pkosdr Pkosmm Pkosmr Pkozdm Pkozdr Pkozmm Pkozmr;"
     " im: Pkomeo Pkommd Pkoseo Pkosmd Pkozmd; ima: Pkomdd Pkomdo Pkosdd Pkosdo Pkozdd"
     " Pkozdo; imi: Pkommo Pkosmo Pkozmo; o: Pkosei Pkoset Pkozeo Pkozet"},
    {"SL-8",
     ": Pkomein Pkometn-n; a: Pkomdi Pkomdt Pkosmi Pkosmt Pkozei; e: Pkommt Pkozer Pko"
     "zmi Pkozmt; ega: Pkomer Pkomet--d Pkoser; em: Pkomem Pkosem; emu: Pkomed Pkosed;"
     " i: Pkommi Pkosdi Pkosdt Pkozdi Pkozdt Pkozed Pkozem Pkomeid Pkometd-n; ih: Pkom"
     "dm Pkomdr Pkommm Pkommr Pkosdm Pkosdr Pkosmm Pkosmr Pkozdm Pkozdr Pkozmm Pkozmr;"
     " im: Pkomeo Pkommd Pkoseo Pkosmd Pkozmd; ima: Pkomdd Pkomdo Pkosdd Pkosdo Pkozdd"
     " Pkozdo; imi: Pkommo Pkosmo Pkozmo; o: Pkosei Pkoset Pkozeo Pkozet Rno"},
    {"SL-9",
     ": Sosdr---d Sosmr---m; a: Soser---e Sosmi---m Sosmt---m; e: Sosei---e Soset---e;"
     " em: Soseo---e Sosmd---m; ema: Sosdd---d Sosdo---d; i: Sosdi---d Sosdt---d Sosmo"
     "---m; ih: Sosdm---d Sosmm---m; u: Sosed---e Sosem---e"},
    {"SL-10",
     "ev: Sosdr---d Sosmr---m; va: Soser---e Sosmi---m Sosmt---m; vo: Sosei---e Soset-"
     "--e; vom: Soseo---e Sosmd---m; voma: Sosdd---d Sosdo---d; vi: Sosdi---d Sosdt---"
     "d Sosmo---m; vih: Sosdm---d Sosmm---m; vu: Sosed---e Sosem---e"},
    {"SL-11",
     ": Sozmr---m Sozdr---d; a: Sozei---e; ah: Sozmm---m Sozdm---d; am: Sozmd---m; ami"
     ": Sozmo---m; ama: Sozdd---d Sozdo---d; e: Sozer---e Sozmi---m Sozmt---m; i: Soze"
     "d---e Sozem---e Sozdi---d Sozdt---d; o: Sozet---e Sozeo---e"},
    {"SL-12",
     "ca: Somer---e Somet--de Somdi---d Somdt---d; ce: Sommt---m; cem: Someo---e Sommd"
     "---m; cema: Somdd---d Somdo---d; cev: Sommr---m Somdr---d; ci: Sommi---m Sommo--"
     "-m; cih: Sommm---m Somdm---d; cu: Somed---e Somem---e; ec: Somei---e Somet--ne"},
    {"SL-13",
     "ja: Somer---e Somet--de Somdi---d Somdt---d; je: Sommt---m; jem: Someo---e Sommd"
     "---m; jema: Somdd---d Somdo---d; jev: Sommr---m Somdr---d; ji: Sommi---m Sommo--"
     "-m; jih: Sommm---m Somdm---d; ju: Somed---e Somem---e; : Somei---e Somet--ne"},
    {"SL-14",
     "ja: Somer---e Somet--de Somdi---d Somdt---d; je: Sommt---m; jem: Someo---e Sommd"
     "---m; jema: Somdd---d Somdo---d; jev: Sommr---m Somdr---d; ji: Sommi---m Sommo--"
     "-m; jih: Sommm---m Somdm---d; ju: Somed---e Somem---e; : Somei---e"},
    {"SL-15",
     "a: Somer---e Somet--de Somdi---d Somdt---d; e: Sommt---m; om: Someo---e Sommd---"
     "m; oma: Somdd---d Somdo---d; ov: Sommr---m Somdr---d; i: Sommi---m Sommo---m; ih"
     ": Sommm---m Somdm---d; u: Somed---e Somem---e; : Somei---e"},
    {"SL-16",
     "a: Somer---e Somet--de Somdi---d Somdt---d; e: Sommt---m; om: Someo---e Sommd---"
     "m; oma: Somdd---d Somdo---d; ov: Sommr---m Somdr---d; i: Sommi---m Sommo---m; ih"
     ": Sommm---m Somdm---d; u: Somed---e Somem---e; : Somei---e Somet--ne"},
    {"SL-17",
     ": Sozei---e Sozet---e; i: Sozdi---d Sozdr---d Sozdt---d Sozed---e Sozem---e Soze"
     "r---e Sozmi---m Sozmr---m Sozmt---m; ih: Sozdm---d Sozmm---m; im: Sozmd---m; jo:"
     " Sozeo---e; ma: Sozdd---d Sozdo---d; mi: Sozmo---m"},
    {"SL-18",
     "ma: Somer---e Somdi---d Somdt---d; me: Sommt---m; mom: Someo---e Sommd---m; moma"
     ": Somdd---d Somdo---d; mov: Sommr---m Somdr---d; mi: Sommi---m Sommo---m; mih: S"
     "ommm---m Somdm---d; mu: Somed---e Somem---e; em: Somei---e Somet--ne"},
    {"SL-19",
     "a: Smmer---e Smmet--de Smmdi---d Smmdt---d; e: Smmmt---m; em: Smmeo---e Smmmd---"
     "m; ema: Smmdd---d Smmdo---d; ev: Smmmr---m Smmdr---d; i: Smmmi---m Smmmo---m; ih"
     ": Smmmm---m Smmdm---d; u: Smmed---e Smmem---e; : Smmei---e"},
    {"SL-20",
     "a: Somer---e Somdi---d Somdt---d; e: Sommt---m; om: Someo---e Sommd---m; oma: So"
     "mdd---d Somdo---d; ov: Sommr---m Somdr---d; i: Sommi---m Sommo---m; ih: Sommm---"
     "m Somdm---d; u: Somed---e Somem---e; : Somei---e Somet--ne"},
    {"SL-21",
     "a: Sbmer---e Sbmet--de Sbmdi---d Sbmdt---d; e: Sbmmt---m; om: Sbmeo---e Sbmmd---"
     "m; oma: Sbmdd---d Sbmdo---d; ov: Sbmmr---m Sbmdr---d; i: Sbmmi---m Sbmmo---m; ih"
     ": Sbmmm---m Sbmdm---d; u: Sbmed---e Sbmem---e; : Sbmei---e"},
    {"SL-22",
     "oval: Gpdr-emt------n; ovala: Gpdr-dmt------n Gpdr-ezt------n Gpdr-mst------n; o"
     "vale: Gpdr-mzt------n; ovali: Gpdr-dst------n Gpdr-dzt------n Gpdr-mmt------n; o"
     "valo: Gpdr-est------n; ovat: Gpm-----------n; ovati: Gpn-----------n; uj: Gpvsde"
     "--------n; uje: Gppste--n-----n; uje&scaron;: Gppsde--n-----n; ujejo: Gppstm--n-"
     "----n; ujem: Gppspe--n-----n; ujemo: Gppspm--n-----n; ujeta: Gppsdd--n-----n Gpp"
     "std--n-----n; ujete: Gppsdm--n-----n; ujeva: Gppspd--n-----n; ujmo: Gpvspm------"
     "--n; ujta: Gpvsdd--------n; ujte: Gpvsdm--------n; ujva: Gpvspd--------n"},
    {"SL-23",
     "eval: Gpdr-emt------n; evala: Gpdr-dmt------n Gpdr-ezt------n Gpdr-mst------n; e"
     "vale: Gpdr-mzt------n; evali: Gpdr-dst------n Gpdr-dzt------n Gpdr-mmt------n; e"
     "valo: Gpdr-est------n; evat: Gpm-----------n; evati: Gpn-----------n; uj: Gpvsde"
     "--------n; uje: Gppste--n-----n; uje&scaron;: Gppsde--n-----n; ujejo: Gppstm--n-"
     "----n; ujem: Gppspe--n-----n; ujemo: Gppspm--n-----n; ujeta: Gppsdd--n-----n Gpp"
     "std--n-----n; ujete: Gppsdm--n-----n; ujeva: Gppspd--n-----n; ujmo: Gpvspm------"
     "--n; ujta: Gpvsdd--------n; ujte: Gpvsdm--------n; ujva: Gpvspd--------n"},
    {"SL-24",
     "ja: Somer---e Somdi---d Somdt---d; je: Sommt---m; jem: Someo---e Sommd---m; jema"
     ": Somdd---d Somdo---d; jev: Sommr---m Somdr---d; ji: Sommi---m Sommo---m; jih: S"
     "ommm---m Somdm---d; ju: Somed---e Somem---e; a: Somer---e Somdi---d Somdt---d; e"
     ": Sommt---m; om: Someo---e Sommd---m; oma: Somdd---d Somdo---d; ov: Sommr---m So"
     "mdr---d; i: Sommi---m Sommo---m; ih: Sommm---m Somdm---d; u: Somed---e Somem---e"},
    {"SL-25",
     "a: Smmer---e Smmet--de Smmdi---d Smmdt---d; e: Smmmt---m; om: Smmeo---e Smmmd---"
     "m; oma: Smmdd---d Smmdo---d; ov: Smmmr---m Smmdr---d; i: Smmmi---m Smmmo---m; ih"
     ": Smmmm---m Smmdm---d; u: Smmed---e Smmem---e; : Smmei---e"},
    {"SL-26",
     "ega: Smmer---e Smmet--de; em: Smmeo---e; emu: Smmed---e; em: Smmem---e; i;: Smme"
     "i---e"},
    {"DE-1",
     ": Sozei---e Sozet---e Sozed---e Sozer---e; en: Sozmi---m Sozmt---m Sozmd---m Soz"
     "mr---m"},
    {"DE-2",
     ": Sozei---e Sozet---e Sozed---e Sozer---e; nen: Sozmi---m Sozmt---m Sozmd---m So"
     "zmr---m"},
    {"DE-3",
     ": Somei---e Somet---e Somed---e; s: Somer---e; : Sommi---m Sommt---m; n: Sommd--"
     "-m; : Sommr---m"},
    {"DE-4",
     ": P-o-------d; e: P-o-mib---s P-o-mtb---s P-omeid---s P-oseid---s P-osetd---s P-"
     "ozeib---s P-ozeid---s P-ozein---s P-ozetb---s P-ozetd---s P-ozetn---s; em: P-ome"
     "db---s P-osedb---s; en: P-o-mdb---s P-o-mdd---s P-o-mdn---s P-o-mid---s P-o-min-"
     "--s P-o-mrd---s P-o-mrn---s P-o-mtd---s P-o-mtn---s P-omedd---s P-omedn---s P-om"
     "erb---s P-omerd---s P-omern---s P-ometb---s P-ometd---s P-ometn---s P-osedd---s "
     "P-osedn---s P-oserb---s P-oserd---s P-osern---s P-ozedd---s P-ozedn---s P-ozerd-"
     "--s P-ozern---s; er: P-o-mrb---s P-omeib---s P-omein---s P-ozedb---s P-ozerb---s"
     "; es: P-oseib---s P-osein---s P-osetb---s P-osetn---s; : Rno"},
    {nullptr, nullptr}};

// Each run gives the lemma ending, the stem and the sequence whose suffixes are joined to that
// stem. With "izem", "iz" and SL-18 the suffix "ma" makes the ending "izma", and replacing it by
// "izem" turns "realizma" into "realizem". Neither lemma endings nor produced endings are unique:
// "ski" has two runs, SL-1 and SL-26, and "rna" comes both from the run "ren" (five rows, lemma
// ending "ren") and from the run "rna" (one row, lemma ending "rna"). The order here becomes the
// row order, and the null entry stops the expansion.
const T_TEK TekiSL[] = {
    {"ski", "sk", "SL-1"},
    {"sko", "sko", "SL-2"},
    {"&scaron;ki", "&scaron;k", "SL-1"},
    {"&ccaron;ji", "&ccaron;j", "SL-3"},
    {"ov", "ov", "SL-4"},
    {"ev", "ev", "SL-4"},
    {"in", "in", "SL-4"},
    {"ven", "v", "SL-5"},
    {"vno", "vno", "SL-2"},
    {"len", "l", "SL-5"},
    {"lno", "lno", "SL-2"},
    {"&zcaron;en", "&zcaron;", "SL-6"},
    {"ten", "t", "SL-5"},
    {"tno", "tno", "SL-2"},
    {"sen", "s", "SL-5"},
    {"sno", "sno", "SL-2"},
    {"zen", "z", "SL-5"},
    {"zno", "zno", "SL-2"},
    {"ast", "ast", "SL-7"},
    {"ljiv", "ljiv", "SL-8"},
    {"an", "an", "SL-7"},
    {"jen", "j", "SL-6"},
    {"&ccaron;en", "&ccaron;", "SL-6"},
    {"ren", "r", "SL-5"},
    {"rno", "rno", "SL-2"},
    {"nje", "nj", "SL-9"},
    {"stvo", "st", "SL-10"},
    {"&scaron;&ccaron;e", "&scaron;&ccaron;", "SL-9"},
    {"ija", "ij", "SL-11"},
    {"ica", "ic", "SL-11"},
    {"ika", "ik", "SL-11"},
    {"nca", "nc", "SL-11"},
    {"alka", "alk", "SL-11"},
    {"ec", "", "SL-12"},
    {"er", "er", "SL-13"},
    {"ar", "ar", "SL-14"},
    {"log", "log", "SL-15"},
    {"ist", "ist", "SL-16"},
    {"ost", "ost", "SL-17"},
    {"izem", "iz", "SL-18"},
    {"i&ccaron;", "i&ccaron;", "SL-19"},
    {"i&cacute;", "i&cacute;", "SL-19"},
    {"ing", "ing", "SL-20"},
    {"&ccaron;an", "&ccaron;an", "SL-21"},
    {"ovati", "", "SL-22"},
    {"evati", "", "SL-23"},
    {"rna", "rn", "SL-11"},
    {"", "-", "SL-24"},
    {"on", "on", "SL-25"},
    {"rka", "rk", "SL-11"},
    {"ljan", "ljan", "SL-15"},
    {"ski", "sk", "SL-26"},
    {nullptr, nullptr, nullptr}};

// These runs make 232 rows: DE-1, DE-2 and DE-3 hold 8 tags each and serve four runs, 32 rows, and
// DE-4 holds 50 and serves four more, 200 rows. Changing a tag in a shared sequence therefore
// changes every run that names it. Rows with the same ending need not be adjacent: DE-3 lists the
// stem alone in three pieces, so "er" comes three times, first with "ers" and then with "ern" in
// between, and DE-4 has the bare stem in its first piece and again in its last, as "Rno".
const T_TEK TekiDE[] = {
    {"ung", "ung", "DE-1"},
    {"keit", "keit", "DE-1"},
    {"in", "in", "DE-2"},
    {"er", "er", "DE-3"},
    {"isch", "isch", "DE-4"},
    {"ig", "ig", "DE-4"},
    {"bar", "bar", "DE-4"},
    {"los", "los", "DE-4"},
    {nullptr, nullptr, nullptr}};

}  // namespace koncnice
