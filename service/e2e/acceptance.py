#!/usr/bin/env python3
"""Sends every sentence of the acceptance table to the check endpoint and
compares the matches of each answer with the table.

Usage: acceptance.py TABLE URL [--show]

The table is tab-separated UTF-8; '#' lines and blank lines are skipped.
Columns: sentence, rule id, offset, length, first replacement, and an
optional extra form parameter string (for example "enabledRules=127").
Consecutive rows with the same sentence are one request and list every
match the answer must have, no more and no fewer; a rule id "-" says the
sentence must give no match at all. Offsets and lengths count UTF-16 units,
as the answers do. An empty replacement column means the match has no
replacement; a replacement in double quotes is taken without them (so that
leading and trailing spaces show, and '""' is an empty one); "\\u00a0"
stands for a non-breaking space.

A sentence may name a weekday that depends on the current year: "{DAN+1}"
is replaced by the weekday after the one on which the sentence's date
("4. decembra") falls this year (UTC, as the service's clock), a length
"{DAN+1}" by that weekday's length, and a replacement "{DAN}" by the date's
own weekday.

--show prints every answer instead of comparing (for writing the table).
"""
import datetime
import json
import re
import sys
import urllib.parse
import urllib.request

DNEVI = ["ponedeljek", "torek", "sredo", "četrtek", "petek", "soboto", "nedeljo"]
MESECI = ["januarja", "februarja", "marca", "aprila", "maja", "junija", "julija",
          "avgusta", "septembra", "oktobra", "novembra", "decembra"]


def letos(stavek):
    """The weekday (0 = Monday) of the sentence's day and month this year."""
    m = re.search(r"(\d{1,2})\. (" + "|".join(MESECI) + ")", stavek)
    if not m:
        raise ValueError("no date in: " + stavek)
    leto = datetime.datetime.now(datetime.timezone.utc).year
    return datetime.date(leto, MESECI.index(m.group(2)) + 1, int(m.group(1))).weekday()


def preberi_tabelo(pot):
    """The requests of the table in order: (line, sentence, parameters, matches)."""
    zahteve = []
    with open(pot, encoding="utf-8") as f:
        for st, vrstica in enumerate(f, 1):
            vrstica = vrstica.rstrip("\n")
            if not vrstica.strip() or vrstica.startswith("#"):
                continue
            polja = vrstica.split("\t")
            if len(polja) < 5 or len(polja) > 6:
                raise ValueError(f"line {st}: {len(polja)} columns")
            stavek, pravilo, odmik, dolzina, zamenjava = polja[:5]
            dodatno = polja[5] if len(polja) == 6 else ""
            if "{DAN" in stavek:
                w = letos(stavek)
                stavek = stavek.replace("{DAN+1}", DNEVI[(w + 1) % 7])
                dolzina = dolzina.replace("{DAN+1}", str(utf16_dolzina(DNEVI[(w + 1) % 7])))
                zamenjava = zamenjava.replace("{DAN}", DNEVI[w])
            if zamenjava == "":
                zamenjava = None
            else:
                if len(zamenjava) >= 2 and zamenjava[0] == zamenjava[-1] == '"':
                    zamenjava = zamenjava[1:-1]
                zamenjava = zamenjava.replace("\\u00a0", "\u00a0")
            if zahteve and zahteve[-1][1] == stavek and zahteve[-1][2] == dodatno:
                zadetki = zahteve[-1][3]
            else:
                zadetki = []
                zahteve.append((st, stavek, dodatno, zadetki))
            if pravilo != "-":
                zadetki.append((pravilo, int(odmik), int(dolzina), zamenjava))
    return zahteve


def utf16_dolzina(s):
    return len(s.encode("utf-16-le")) // 2


def izrez(stavek, odmik, dolzina):
    """The text a match covers (offsets in UTF-16 units)."""
    e = stavek.encode("utf-16-le")
    return e[2 * odmik:2 * (odmik + dolzina)].decode("utf-16-le", "replace")


def preveri(url, stavek, dodatno):
    podatki = urllib.parse.urlencode({"text": stavek, "language": "sl"})
    if dodatno:
        podatki += "&" + dodatno
    zahteva = urllib.request.Request(url, data=podatki.encode("utf-8"), headers={
        "Content-Type": "application/x-www-form-urlencoded"})
    with urllib.request.urlopen(zahteva, timeout=60) as odgovor:
        telo = json.loads(odgovor.read().decode("utf-8"))
    zadetki = []
    for m in telo["matches"]:
        zamenjave = m["replacements"]
        zadetki.append((m["rule"]["id"], m["offset"], m["length"],
                        zamenjave[0]["value"] if zamenjave else None))
    return zadetki


def opis(stavek, z):
    return f'{z[0]}@{z[1]}+{z[2]} "{izrez(stavek, z[1], z[2])}" -> {z[3]!r}'


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    zahteve = preberi_tabelo(sys.argv[1])
    url = sys.argv[2]
    pokazi = len(sys.argv) == 4 and sys.argv[3] == "--show"
    napake = 0
    z_zadetki = sum(1 for z in zahteve if z[3])
    for st, stavek, dodatno, pricakovani in zahteve:
        dobljeni = preveri(url, stavek, dodatno)
        if pokazi:
            print(stavek + ("  [" + dodatno + "]" if dodatno else ""))
            for z in dobljeni:
                print("   ", opis(stavek, z))
            continue
        for z in pricakovani:
            if z[1] + z[2] > utf16_dolzina(stavek):
                print(f"line {st}: the expected span runs past the sentence", file=sys.stderr)
                napake += 1
        if sorted(dobljeni) != sorted(pricakovani):
            napake += 1
            print(f"FAIL line {st}: {stavek}", file=sys.stderr)
            for z in sorted(pricakovani):
                print("   expected", opis(stavek, z), file=sys.stderr)
            for z in sorted(dobljeni):
                print("   got     ", opis(stavek, z), file=sys.stderr)
    if not pokazi:
        print(f"{len(zahteve)} sentences ({z_zadetki} with matches, "
              f"{len(zahteve) - z_zadetki} without), {napake} failed")
    return 1 if napake else 0


if __name__ == "__main__":
    sys.exit(main())
