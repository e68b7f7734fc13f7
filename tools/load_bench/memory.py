#!/usr/bin/env python3
"""Client of tools/load_bench/memory.sh: drives the service on port 225 and
reads its resident memory from /proc.

    memory.py PID PARAGRAPH_FILE
"""
import http.client
import sys
import threading
import time
import urllib.parse


def pomnilnik(pid):
    polja = {}
    with open(f'/proc/{pid}/status') as f:
        for vrstica in f:
            k, _, v = vrstica.partition(':')
            polja[k] = v.strip()
    return int(polja['VmRSS'].split()[0]) // 1024, int(polja['VmHWM'].split()[0]) // 1024


def preveri(povezava, besedilo):
    telo = urllib.parse.urlencode({'language': 'sl', 'text': besedilo})
    povezava.request('POST', '/api/v2/check', body=telo,
                     headers={'Content-Type': 'application/x-www-form-urlencoded'})
    odgovor = povezava.getresponse()
    odgovor.read()
    return odgovor.status


def main():
    pid = int(sys.argv[1])
    with open(sys.argv[2], encoding='utf-8') as f:
        odstavek = ' '.join(f.read().split())
    print(f'after start: resident {pomnilnik(pid)[0]} MB')

    povezave = []
    for _ in range(100):
        p = http.client.HTTPConnection('127.0.0.1', 225, timeout=60)
        assert preveri(p, odstavek) == 200
        povezave.append(p)
    time.sleep(1)
    print(f'100 idle keep-alive connections, one check each: resident {pomnilnik(pid)[0]} MB')
    for p in povezave:
        p.close()
    time.sleep(1)

    # A long sentence: the paragraph's sentences four times over, joined by
    # commas into one (about 4,000 characters).
    dolg = ', '.join([s.strip() for s in odstavek.split('.') if s.strip()] * 4) + '.'
    konec = time.time() + 10
    preverjanj = [0] * 8

    def delavec(i):
        p = http.client.HTTPConnection('127.0.0.1', 225, timeout=120)
        while time.time() < konec:
            assert preveri(p, dolg) == 200
            preverjanj[i] += 1
        p.close()

    niti = [threading.Thread(target=delavec, args=(i,)) for i in range(8)]
    for n in niti:
        n.start()
    for n in niti:
        n.join()
    rss, vrh = pomnilnik(pid)
    print(f'8 concurrent checks of a {len(dolg)}-character sentence for 10 s ({sum(preverjanj)} checks): '
          f'peak resident {vrh} MB, now {rss} MB')


if __name__ == '__main__':
    main()
