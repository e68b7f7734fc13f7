#!/usr/bin/env python3
"""Writes base/core/entitete_tabela.cpp: the table of SGML character entities
of the engine's entity text and its index by code units.

Run once by hand when the table changes (the build never runs it):
    python3 tools/entity_table/gen.py > base/core/entitete_tabela.cpp

Code points come from the HTML named character references that Python's
standard library carries (html.entities.html5), except the names listed in
OVERRIDES (older SGML meanings kept by the engine's data) and EXTRA (names the
HTML list lacks).
"""
import html.entities
import sys

NAMES = """
AElig Aacgr Aacute Abreve Acirc Acy Agr Agrave Alpha Amacr Aogon Aring Atilde Auml Barwed Bcy
Beta Bgr CHcy Cacute Cap Ccaron Ccedil Ccirc Cdot Chi Cup DJcy DScy DZcy Dagger Dcaron Dcy Delta
Dgr Dot DotDot Dstrok EEacgr EEgr ENG ETH Eacgr Eacute Ecaron Ecirc Ecy Edot Edotb Egr Egrave
Emacr Eogon Epsilon Eta Euml Fcy GJcy Gamma Gbreve Gcedil Gcirc Gcy Gdot Gg Ggr Gt HARDcy Hcirc
Hstrok IEcy IJlig IOcy Iacgr Iacute Icirc Icy Idigr Idot Igr Igrave Imacr Iogon Iota Itilde
Iukcy Iuml Jcirc Jcy Jsercy Jukcy KHcy KHgr KJcy Kappa Kcedil Kcy Kgr LJcy Lacute Lambda Larr
Lcaron Lcedil Lcy Lgr Ll Lmidot Lstrok Lt Mcy Mgr Mu NJcy Nacute Ncaron Ncedil Ncy Ngr Ntilde Nu
OElig OHacgr OHgr Oacgr Oacute Ocaron Ocirc Ocy Odblac Odotb Ogr Ograve Omacr Omega Omicron
Oslash Otilde Ouml PHgr PSgr Pcy Pgr Phi Pi Prime Psi Racute Rarr Rcaron Rcedil Rcy Rgr Rgrave
Rho SHCHcy SHcy SOFTcy Sacute Scaron Scedil Scirc Scy Sgr Sigma Sub Sup THORN THgr TSHcy TScy
Tau Tcaron Tcedil Tcy Tgr Theta Tstrok Uacgr Uacute Ubrcy Ubreve Ubring Ucirc Ucy Udblac Udigr
Ugr Ugrave Umacr Uogon Upsi Upsilon Uring Utilde Uuml Vcy Vdash Verbar Vvdash Wcirc Xgr Xi YAcy
YIcy YUcy Yacute Ycirc Ycy Yuml ZHcy Zacute Zcaron Zcy Zdot Zeta Zgr aacgr aacute abreve acirc
acute acy aelig agr agrave alefsym aleph alpha amacr amalg amp and ang ang90 angmsd angsph angst
aogon ap ape apos aring ast asymp atilde auml b.Delta b.Gamma b.Lambda b.Omega b.Phi b.Pi b.Psi
b.Sigma b.Theta b.Upsi b.Xi b.alpha b.beta b.chi b.delta b.epsi b.epsis b.epsiv b.eta b.gamma
b.gammad b.iota b.kappa b.kappav b.lambda b.mu b.nu b.omega b.phis b.phiv b.pi b.piv b.psi b.rho
b.rhov b.sigma b.sigmav b.tau b.thetas b.thetav b.upsi b.xi b.zeta barwed bcong bcy bdquo becaus
bepsi bernou beta beth bgr blank blk12 blk14 blk34 block bottom bowtie boxDL boxDR boxDl boxDr
boxH boxHD boxHU boxHd boxHu boxUL boxUR boxUl boxUr boxV boxVH boxVL boxVR boxVh boxVl boxVr
boxdL boxdR boxdl boxdr boxh boxhD boxhU boxhd boxhu boxuL boxuR boxul boxur boxv boxvH boxvL
boxvR boxvh boxvl boxvr bprime breve brvbar bsim bsime bsol bull bump bumpe cacute cap caret
caron ccaron ccedil ccirc cdot cedil cent chcy check chi cir circ circlef circlefb circlefl
circlefr circleft cire clubs colon colone comma commat comp compfn cong conint coprod copy
copysr crarr cross cuepr cuesc cularr cup cupre curarr curren cuvee cuwed dArr dagger daleth
darr darr2 dash dashv dblac dcaron dcy deg delta dgr dharl dharr diam diamondf diams die divide
divonx djcy dlarr dlcorn dlcrop dollar dot drarr drcorn drcrop dscy dstrok dtri dtrif dzcy eDot
eacgr eacute ecaron ecir ecirc ecolon ecy edot edotb eeacgr eegr efDot egr egrave egs ell els
emacr empty emsp emsp13 emsp14 eng ensp eogon epsi epsilon epsis equals equiv erDot esdot eta
eth euml euro excl exist fcy female ffilig fflig ffllig filig flat fllig fnof forall fork frac12
frac13 frac14 frac15 frac16 frac18 frac23 frac25 frac34 frac35 frac38 frac45 frac56 frac58
frac78 frasl frown gE gacute gamma gammad gbreve gcedil gcirc gcy gdot ge gel ges ggr gimel gjcy
gl gnE gne gnsim grave gsdot gsim gt gvnE hArr hairsp half hamilt hardcy harr harrw hcirc hearts
hellip horbar hstrok hybull hyphen iacgr iacute icirc icy idiagr idigr iecy iexcl iff igr igrave
ijlig imacr image incare infin inodot int intcal iocy iogon iota iquest isin itilde iukcy iuml
jcirc jcy jsercy jukcy kappa kappav kcedil kcy kgr kgreen khcy khgr kjcy lAarr lArr lE lacute
lagran lambda lang laquo larr larr2 larrhk larrlp larrtl lcaron lcedil lceil lcub lcy ldot ldquo
ldquor le leg les lfloor lg lgr lhard lharu lhblk ljcy lmidot lnE lne lnsim lowast lowbar loz
lozf lpar lrarr2 lrhar2 lrm lsaquo lsh lsim lsqb lsquo lsquor lstrok lt lthree ltimes ltri ltrie
ltrif lvnE macr male malt map marker mcy mdash mgr micro mid middot minus minusb mldr mnplus
models mu mumap nVDash nVdash nabla nacute nap napos natur nbsp ncaron ncedil ncong ncy ndash ne
nearr nequiv nexist nge nges ngr ngt nhArr nharr ni njcy nlArr nlarr nldr nle nles nlt nltri
nltrie nmid not notin npar npr npre nrArr nrarr nrtri nrtrie nsc nsce nsim nsime nspar nsub
nsubE nsube nsup nsupE nsupe ntilde nu num numero numsp nvDash nvdash nwarr oS oacgr oacute oast
ocaron ocir ocirc ocy odash odblac odot odotb oelig ogon ogr ograve ohacgr ohgr ohm olarr oline
omacr omega omicron ominus oplus or orarr order ordf ordm oslash osol otilde otimes ouml page
par para part pcy percnt period permil perp pgr phgr phi phis phiv phmmat phone pi piv planck
plus plusb plusdo plusmn pound pr pre prime prnsim prod prop prsim psgr psi puncsp quest quot
rAarr rArr racute radic rang raquo rarr rarr2 rarrhk rarrlp rarrtl rarrw rcaron rcedil rceil
rcub rcy rdquo rdquor real rect reg rfloor rgr rgrave rhard rharu rho rhov ring rlarr2 rlhar2
rlm rpar rsaquo rsh rsqb rsquo rsquor rthree rtimes rtri rtrie rtrif rx sacute samalg sbquo
sbsol sc scaron sccue sce scedil schwa schwaacute schwadgrave schwagrave schwamacr scirc scnsim
scsim scy sdot sdotb sect semi setmn sext sfgr sfrown sgr sharp shchcy shcy shy sigma sigmaf
sigmav sim sime smile softcy sol spades spar sqcap sqcup sqsub sqsube sqsup sqsupe squ square
squarf squf ssetmn ssmile sstarf star starf sub subE sube subnE subne sum sung sup sup1 sup2
sup3 supE supe supnE supne szlig target tau tcaron tcedil tcy tdot telrec tgr there4 theta
thetas thetasym thetav thgr thinsp thkap thksim thorn tilde times timesb top tprime trade trie
tscy tshcy tstrok twixt uArr uacgr uacute uarr uarr2 ubrcy ubreve ubring ucirc ucy udblac udiagr
udigr ugr ugrave uharl uharr uhblk ulcorn ulcrop umacr uml uogon uplus upsi upsih upsilon urcorn
urcrop uring utilde utri utrif uuml vArr vDash varr vcy vdash veebar vellip verbar vltri vprime
vprop vrtri vsubnE vsubne vsupnE vsupne vtab wcirc wedgeq weierp wreath xcirc xdtri xgr xhArr
xharr xi xlArr xrArr xutri yacute yacy ycirc ycy yen yicy yucy yuml zacute zcaron zcy zdot zeta
zgr zhcy zwj zwnj
""".split()

# Names whose code point differs from the HTML list.
OVERRIDES = {
    "Upsi": 0x03A5, "amalg": 0x2210, "angst": 0x212B, "barwed": 0x22BC, "bepsi": 0x220D,
    "egs": 0x22DD, "els": 0x22DC, "gammad": 0x03DC, "ges": 0x2265, "gne": 0x2269, "gvnE": 0x2269,
    "hyphen": 0x002D, "lang": 0x2329, "les": 0x2264, "lne": 0x2268, "lozf": 0x2726,
    "lvnE": 0x2268, "nges": 0x2271, "nles": 0x2270, "npre": 0x22E0, "nsce": 0x22E1,
    "nsubE": 0x2288, "nsupE": 0x2289, "ohm": 0x2126, "pre": 0x227C, "rang": 0x232A,
    "rdquor": 0x201C, "rsquor": 0x2018, "sce": 0x227D, "squarf": 0x25A0, "subE": 0x2286,
    "subnE": 0x228A, "supE": 0x2287, "supnE": 0x228B, "vsubnE": 0x228A, "vsubne": 0x228A,
    "vsupnE": 0x228B, "vsupne": 0x228B, "xcirc": 0x25CB, "xhArr": 0x2194, "xharr": 0x2194,
    "xlArr": 0x21D0, "xrArr": 0x21D2,
}

# Names the HTML list does not define, with their code units.
EXTRA = {
    "Aacgr": (0x0386,), "Agr": (0x0391,), "Bgr": (0x0392,), "Dgr": (0x0394,), "EEacgr": (0x0389,),
    "EEgr": (0x0397,), "Eacgr": (0x0388,), "Edotb": (0x1EB8,), "Egr": (0x0395,), "Ggr": (0x0393,),
    "Iacgr": (0x038A,), "Idigr": (0x03AA,), "Igr": (0x0399,), "KHgr": (0x03A7,), "Kgr": (0x039A,),
    "Lgr": (0x039B,), "Mgr": (0x039C,), "Ngr": (0x039D,), "OHacgr": (0x038F,), "OHgr": (0x03A9,),
    "Oacgr": (0x038C,), "Ocaron": (0x01D1,), "Odotb": (0x1ECC,), "Ogr": (0x039F,),
    "PHgr": (0x03A6,), "PSgr": (0x03A8,), "Pgr": (0x03A0,), "Rgr": (0x03A1,),
    "Rgrave": (0x0052, 0x0300), "Sgr": (0x03A3,), "THgr": (0x0398,), "Tgr": (0x03A4,),
    "Uacgr": (0x038E,), "Ubring": (0x0055, 0x032F), "Udigr": (0x03AB,), "Ugr": (0x03A5,),
    "Xgr": (0x039E,), "Zgr": (0x0396,), "aacgr": (0x03AC,), "agr": (0x03B1,), "ang90": (0x221F,),
    "b.Delta": (0x0394,), "b.Gamma": (0x0393,), "b.Lambda": (0x039B,), "b.Omega": (0x03A9,),
    "b.Phi": (0x03A6,), "b.Pi": (0x03A0,), "b.Psi": (0x03A8,), "b.Sigma": (0x03A3,),
    "b.Theta": (0x0398,), "b.Upsi": (0x03A5,), "b.Xi": (0x039E,), "b.alpha": (0x03B1,),
    "b.beta": (0x03B2,), "b.chi": (0x03C7,), "b.delta": (0x03B4,), "b.epsi": (0x03B5,),
    "b.epsis": (0x03B5,), "b.epsiv": (0x03B5,), "b.eta": (0x03B7,), "b.gamma": (0x03B3,),
    "b.gammad": (0x03DC,), "b.iota": (0x03B9,), "b.kappa": (0x03BA,), "b.kappav": (0x03F0,),
    "b.lambda": (0x03BB,), "b.mu": (0x03BC,), "b.nu": (0x03BD,), "b.omega": (0x03CE,),
    "b.phis": (0x03C6,), "b.phiv": (0x03D5,), "b.pi": (0x03C0,), "b.piv": (0x03D6,),
    "b.psi": (0x03C8,), "b.rho": (0x03C1,), "b.rhov": (0x03F1,), "b.sigma": (0x03C3,),
    "b.sigmav": (0x03C2,), "b.tau": (0x03C4,), "b.thetas": (0x03B8,), "b.thetav": (0x03D1,),
    "b.upsi": (0x03C5,), "b.xi": (0x03BE,), "b.zeta": (0x03B6,), "bgr": (0x03B2,),
    "circlef": (0x25CF,), "circlefb": (0x25D2,), "circlefl": (0x25D0,), "circlefr": (0x25D1,),
    "circleft": (0x25D3,), "cupre": (0x227C,), "darr2": (0x21CA,), "dgr": (0x03B4,),
    "diamondf": (0x25C6,), "dlarr": (0x2199,), "drarr": (0x2198,), "eacgr": (0x03AD,),
    "edotb": (0x1EB9,), "eeacgr": (0x03AE,), "eegr": (0x03B7,), "egr": (0x03B5,),
    "epsis": (0x220A,), "gcedil": (0x0123,), "ggr": (0x03B3,), "gsdot": (0x22D7,),
    "iacgr": (0x03AF,), "idiagr": (0x0390,), "idigr": (0x03CA,), "igr": (0x03B9,),
    "kgr": (0x03BA,), "khgr": (0x03C7,), "larr2": (0x21C7,), "ldot": (0x22D6,), "lgr": (0x03BB,),
    "lrarr2": (0x21C6,), "lrhar2": (0x21CB,), "mgr": (0x03BC,), "ngr": (0x03BD,),
    "oacgr": (0x03CC,), "ocaron": (0x01D2,), "odotb": (0x1ECD,), "ogr": (0x03BF,),
    "ohacgr": (0x03CE,), "ohgr": (0x03C9,), "page": (0x000C,), "pgr": (0x03C0,),
    "phgr": (0x03C6,), "phis": (0x03C6,), "psgr": (0x03C8,), "rarr2": (0x21C9,), "rgr": (0x03C1,),
    "rgrave": (0x0072, 0x0300), "rlarr2": (0x21C4,), "rlhar2": (0x21CC,), "samalg": (0x2210,),
    "sbsol": (0x005C,), "schwa": (0x0259,), "schwaacute": (0x0259, 0x0301),
    "schwadgrave": (0x0259, 0x030F), "schwagrave": (0x0259, 0x0300),
    "schwamacr": (0x0259, 0x0304), "sfgr": (0x03C2,), "sgr": (0x03C3,), "tgr": (0x03C4,),
    "thetas": (0x03B8,), "thgr": (0x03B8,), "uacgr": (0x03CD,), "uarr2": (0x21C8,),
    "ubring": (0x0075, 0x032F), "udiagr": (0x03B0,), "udigr": (0x03CB,), "ugr": (0x03C5,),
    "vprime": (0x2032,), "vtab": (0x000B,), "xgr": (0x03BE,), "zgr": (0x03B6,),
}

def units_of(name):
    if name in EXTRA:
        return tuple(EXTRA[name])
    if name in OVERRIDES:
        return (OVERRIDES[name],)
    text = html.entities.html5[name + ";"]
    assert len(text) == 1 and ord(text) <= 0xFFFF, name
    return (ord(text),)


def main():
    assert len(NAMES) == 1016 and len(set(NAMES)) == 1016
    assert NAMES == sorted(NAMES, key=lambda n: n.encode("ascii"))
    assert all(len(n) <= 11 for n in NAMES)
    rows = [(n, units_of(n)) for n in NAMES]
    # Every HTML 4.01 entity is in the table with its HTML 4.01 code point.
    table = dict(rows)
    for name, point in html.entities.name2codepoint.items():
        assert table[name] == (point,), name
    # Index by code units; equal units keep table order (sort is stable).
    index = sorted(range(len(rows)), key=lambda i: rows[i][1] + (0,) * (3 - len(rows[i][1])))

    out = sys.stdout
    out.write("// Generated by tools/entity_table/gen.py; do not edit.\n")
    out.write('#include "base/core/entitete.h"\n\n')
    out.write("const T_ENTITETASGML TabelaEntitet[STEVILO_ENTITET + 1] = {\n")
    for name, units in rows:
        padded = units + (0,) * (3 - len(units))
        out.write('    {"%s", {%s}},\n' % (name, ", ".join("0x%04X" % u for u in padded)))
    out.write('    {"", {0, 0, 0}},\n};\n\n')
    out.write("const uint16_t IndeksEntitetPoKodi[STEVILO_ENTITET + 1] = {\n")
    entries = [str(i) for i in index] + ["0"]
    for k in range(0, len(entries), 12):
        out.write("    " + ", ".join(entries[k:k + 12]) + ",\n")
    out.write("};\n")


if __name__ == "__main__":
    main()
