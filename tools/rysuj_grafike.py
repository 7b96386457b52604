#!/usr/bin/env python3
"""Draws the program's icons and writes them into src/form/grafika/.

Every picture is built from a few geometric shapes (polygons, circles, thick
lines, arcs) in a design grid and rasterised with supersampling, so the edges
are smooth at the small sizes the form uses.  Only the standard library is
used: the PNG and ICO files are written by hand with zlib and struct.

The program's own icon is also drawn at the sizes of the desktop's icon
theme (16 to 512 pixels) and written as SVG from the same shapes, into
dist/ikony/.

Usage: tools/rysuj_grafike.py [output-directory [icon-theme-directory]]
"""

import math
import os
import struct
import sys
import zlib


# ---------------------------------------------------------------- shapes ---

class Ksztalt:
    """A region of the plane: a bounding box and a point test."""

    def ramka(self):
        raise NotImplementedError

    def zawiera(self, x, y):
        raise NotImplementedError


class Wielokat(Ksztalt):
    def __init__(self, punkty):
        self.p = [(float(x), float(y)) for x, y in punkty]

    def ramka(self):
        xs = [x for x, _ in self.p]
        ys = [y for _, y in self.p]
        return min(xs), min(ys), max(xs), max(ys)

    def zawiera(self, x, y):
        wewnatrz = False
        n = len(self.p)
        j = n - 1
        for i in range(n):
            xi, yi = self.p[i]
            xj, yj = self.p[j]
            if (yi > y) != (yj > y):
                if x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    wewnatrz = not wewnatrz
            j = i
        return wewnatrz


class Elipsa(Ksztalt):
    def __init__(self, cx, cy, rx, ry=None):
        self.cx, self.cy, self.rx = cx, cy, rx
        self.ry = rx if ry is None else ry

    def ramka(self):
        return self.cx - self.rx, self.cy - self.ry, self.cx + self.rx, self.cy + self.ry

    def svg(self, wypelnienie):
        return (f'<ellipse cx="{_l(self.cx)}" cy="{_l(self.cy)}" rx="{_l(self.rx)}" ry="{_l(self.ry)}"'
                f'{wypelnienie}/>')

    def zawiera(self, x, y):
        dx = (x - self.cx) / self.rx
        dy = (y - self.cy) / self.ry
        return dx * dx + dy * dy <= 1.0


class Prostokat(Ksztalt):
    """Axis-aligned rectangle with optionally rounded corners."""

    def __init__(self, x0, y0, x1, y1, r=0.0):
        self.x0, self.y0, self.x1, self.y1, self.r = x0, y0, x1, y1, r

    def ramka(self):
        return self.x0, self.y0, self.x1, self.y1

    def svg(self, wypelnienie):
        return (f'<rect x="{_l(self.x0)}" y="{_l(self.y0)}" width="{_l(self.x1 - self.x0)}" '
                f'height="{_l(self.y1 - self.y0)}" rx="{_l(self.r)}"{wypelnienie}/>')

    def zawiera(self, x, y):
        if not (self.x0 <= x <= self.x1 and self.y0 <= y <= self.y1):
            return False
        r = self.r
        if r <= 0:
            return True
        cx = min(max(x, self.x0 + r), self.x1 - r)
        cy = min(max(y, self.y0 + r), self.y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


class Linia(Ksztalt):
    """A thick segment with round ends."""

    def __init__(self, x0, y0, x1, y1, grubosc):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1
        self.r = grubosc / 2.0

    def ramka(self):
        r = self.r
        return (min(self.x0, self.x1) - r, min(self.y0, self.y1) - r,
                max(self.x0, self.x1) + r, max(self.y0, self.y1) + r)

    def svg(self, wypelnienie):
        return (f'<line x1="{_l(self.x0)}" y1="{_l(self.y0)}" x2="{_l(self.x1)}" y2="{_l(self.y1)}" '
                f'stroke-width="{_l(2 * self.r)}" stroke-linecap="round"'
                + wypelnienie.replace('fill', 'stroke') + '/>')

    def zawiera(self, x, y):
        dx, dy = self.x1 - self.x0, self.y1 - self.y0
        dlugosc2 = dx * dx + dy * dy
        t = 0.0 if dlugosc2 == 0 else ((x - self.x0) * dx + (y - self.y0) * dy) / dlugosc2
        t = min(max(t, 0.0), 1.0)
        px, py = self.x0 + t * dx - x, self.y0 + t * dy - y
        return px * px + py * py <= self.r * self.r


class Luk(Ksztalt):
    """A ring, or the part of it between two angles (degrees, y axis down,
    0 = right, 90 = down), walked from `od` increasing to `do`."""

    def __init__(self, cx, cy, r_wew, r_zew, od=None, do=None):
        self.cx, self.cy, self.r_wew, self.r_zew = cx, cy, r_wew, r_zew
        self.od, self.do = od, do

    def ramka(self):
        r = self.r_zew
        return self.cx - r, self.cy - r, self.cx + r, self.cy + r

    def svg(self, wypelnienie):
        if self.od is not None:
            raise NotImplementedError('a part of a ring in SVG')
        return (f'<circle cx="{_l(self.cx)}" cy="{_l(self.cy)}" r="{_l((self.r_wew + self.r_zew) / 2)}" '
                f'fill="none" stroke-width="{_l(self.r_zew - self.r_wew)}"'
                + wypelnienie.replace('fill', 'stroke') + '/>')

    def zawiera(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        d2 = dx * dx + dy * dy
        if not (self.r_wew * self.r_wew <= d2 <= self.r_zew * self.r_zew):
            return False
        if self.od is None:
            return True
        kat = math.degrees(math.atan2(dy, dx))
        return (kat - self.od) % 360.0 <= (self.do - self.od) % 360.0


class Suma(Ksztalt):
    def __init__(self, *czesci):
        self.czesci = czesci

    def ramka(self):
        ramki = [c.ramka() for c in self.czesci]
        return (min(r[0] for r in ramki), min(r[1] for r in ramki),
                max(r[2] for r in ramki), max(r[3] for r in ramki))

    def zawiera(self, x, y):
        return any(c.zawiera(x, y) for c in self.czesci)


class Roznica(Ksztalt):
    def __init__(self, baza, *odjete):
        self.baza, self.odjete = baza, odjete

    def ramka(self):
        return self.baza.ramka()

    def zawiera(self, x, y):
        return self.baza.zawiera(x, y) and not any(c.zawiera(x, y) for c in self.odjete)


class Przeciecie(Ksztalt):
    def __init__(self, *czesci):
        self.czesci = czesci

    def ramka(self):
        ramki = [c.ramka() for c in self.czesci]
        return (max(r[0] for r in ramki), max(r[1] for r in ramki),
                min(r[2] for r in ramki), min(r[3] for r in ramki))

    def zawiera(self, x, y):
        return all(c.zawiera(x, y) for c in self.czesci)


def lamana(punkty, grubosc):
    return Suma(*[Linia(x0, y0, x1, y1, grubosc)
                  for (x0, y0), (x1, y1) in zip(punkty, punkty[1:])])


def kolo_zebate(cx, cy, r_kola, r_zebow, szerokosc_zeba, r_otworu, zeby):
    zebiska = []
    for k in range(zeby):
        a = 2 * math.pi * k / zeby
        ux, uy = math.cos(a), math.sin(a)
        vx, vy = -uy, ux
        h = szerokosc_zeba / 2
        punkty = []
        for odl, boczne in ((0.0, -h), (r_zebow, -h * 0.8), (r_zebow, h * 0.8), (0.0, h)):
            punkty.append((cx + ux * odl + vx * boczne, cy + uy * odl + vy * boczne))
        zebiska.append(Wielokat(punkty))
    return Roznica(Suma(Elipsa(cx, cy, r_kola), *zebiska), Elipsa(cx, cy, r_otworu))


# ---------------------------------------------------------------- canvas ---

def _l(liczba):
    """A number of the design grid as SVG writes it."""
    return f'{liczba:.3f}'.rstrip('0').rstrip('.')


def kolor(tekst, alfa=255):
    tekst = tekst.lstrip('#')
    return (int(tekst[0:2], 16), int(tekst[2:4], 16), int(tekst[4:6], 16), alfa)


class Plotno:
    """Supersampled RGBA picture; shapes are given in a design grid of
    `siatka` units that is stretched over the whole picture."""

    def __init__(self, szerokosc, wysokosc, siatka_x, siatka_y, probki=6):
        self.w, self.h, self.n = szerokosc, wysokosc, probki
        self.skala_x = szerokosc / siatka_x
        self.skala_y = wysokosc / siatka_y
        # Premultiplied RGBA per sample, in 0..1.
        self.probki = [[0.0, 0.0, 0.0, 0.0] for _ in range(szerokosc * wysokosc * probki * probki)]

    def rysuj(self, ksztalt, barwa):
        r, g, b, a = (c / 255.0 for c in barwa)
        x0, y0, x1, y1 = ksztalt.ramka()
        n = self.n
        sx0 = max(0, int(math.floor(x0 * self.skala_x * n)))
        sy0 = max(0, int(math.floor(y0 * self.skala_y * n)))
        sx1 = min(self.w * n - 1, int(math.ceil(x1 * self.skala_x * n)))
        sy1 = min(self.h * n - 1, int(math.ceil(y1 * self.skala_y * n)))
        szer = self.w * n
        for sy in range(sy0, sy1 + 1):
            y = (sy + 0.5) / n / self.skala_y
            for sx in range(sx0, sx1 + 1):
                x = (sx + 0.5) / n / self.skala_x
                if ksztalt.zawiera(x, y):
                    p = self.probki[sy * szer + sx]
                    odwr = 1.0 - a
                    p[0] = r * a + p[0] * odwr
                    p[1] = g * a + p[1] * odwr
                    p[2] = b * a + p[2] * odwr
                    p[3] = a + p[3] * odwr

    def piksele(self):
        """Rows of (r, g, b, a) tuples, straight (not premultiplied) 8-bit."""
        n = self.n
        szer = self.w * n
        wiersze = []
        for py in range(self.h):
            wiersz = []
            for px in range(self.w):
                s = [0.0, 0.0, 0.0, 0.0]
                for sy in range(py * n, py * n + n):
                    for sx in range(px * n, px * n + n):
                        p = self.probki[sy * szer + sx]
                        for k in range(4):
                            s[k] += p[k]
                liczba = n * n
                a = s[3] / liczba
                if a <= 0.0:
                    wiersz.append((0, 0, 0, 0))
                    continue
                wiersz.append(tuple(min(255, int(round(s[k] / liczba / a * 255))) for k in range(3))
                              + (int(round(a * 255)),))
            wiersze.append(wiersz)
        return wiersze


class PlotnoSvg:
    """The same drawing as Plotno, kept as SVG elements in the design grid."""

    def __init__(self, siatka_x, siatka_y):
        self.siatka = (siatka_x, siatka_y)
        self.elementy = []
        self.przyciecia = 0

    def rysuj(self, ksztalt, barwa):
        r, g, b, a = barwa
        wypelnienie = f' fill="#{r:02x}{g:02x}{b:02x}"'
        if a != 255:
            wypelnienie += f' fill-opacity="{_l(a / 255)}"'
        self.elementy.append(self._svg(ksztalt, wypelnienie))

    def _svg(self, ksztalt, wypelnienie):
        if isinstance(ksztalt, Suma):
            return ''.join(self._svg(c, wypelnienie) for c in ksztalt.czesci)
        if isinstance(ksztalt, Przeciecie):
            self.przyciecia += 1
            nazwa = f'p{self.przyciecia}'
            sciezka = ''.join(c.svg('') for c in ksztalt.czesci[1:])
            return (f'<clipPath id="{nazwa}">{sciezka}</clipPath>'
                    f'<g clip-path="url(#{nazwa})">{self._svg(ksztalt.czesci[0], wypelnienie)}</g>')
        return ksztalt.svg(wypelnienie)

    def tekst(self):
        w, h = self.siatka
        return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                + ''.join(e + '\n' for e in self.elementy) + '</svg>\n')


# --------------------------------------------------------------- writers ---

def _kawalek(typ, dane):
    return (struct.pack('>I', len(dane)) + typ + dane
            + struct.pack('>I', zlib.crc32(typ + dane) & 0xffffffff))


def png_rgba(wiersze):
    h, w = len(wiersze), len(wiersze[0])
    surowe = b''.join(b'\x00' + bytes(c for piksel in wiersz for c in piksel) for wiersz in wiersze)
    return (b'\x89PNG\r\n\x1a\n'
            + _kawalek(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
            + _kawalek(b'IDAT', zlib.compress(surowe, 9))
            + _kawalek(b'IEND', b''))


def png_paleta(wiersze):
    """8-bit palette PNG; the translucent entries come first so the tRNS
    chunk can stop after the last of them."""
    barwy = sorted({p for wiersz in wiersze for p in wiersz}, key=lambda p: (p[3] == 255, p))
    if len(barwy) > 256:
        raise ValueError('more than 256 colours, cannot store as a palette')
    indeks = {p: i for i, p in enumerate(barwy)}
    h, w = len(wiersze), len(wiersze[0])
    plte = b''.join(bytes(p[:3]) for p in barwy)
    przezroczyste = [p[3] for p in barwy if p[3] != 255]
    surowe = b''.join(b'\x00' + bytes(indeks[p] for p in wiersz) for wiersz in wiersze)
    dane = (b'\x89PNG\r\n\x1a\n'
            + _kawalek(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 3, 0, 0, 0))
            + _kawalek(b'PLTE', plte))
    if przezroczyste:
        dane += _kawalek(b'tRNS', bytes(przezroczyste))
    return dane + _kawalek(b'IDAT', zlib.compress(surowe, 9)) + _kawalek(b'IEND', b'')


def ico_24bit(wiersze, tlo=(240, 240, 240)):
    """Windows icon with one image: a 24-bit BMP (XOR bitmap) plus a 1-bit
    AND mask.  Pixels at least half opaque are kept, blended over `tlo`;
    the others become transparent through the mask."""
    h, w = len(wiersze), len(wiersze[0])
    xor = bytearray()
    maska = bytearray()
    dlugosc_xor = (w * 3 + 3) // 4 * 4
    dlugosc_maski = ((w + 31) // 32) * 4
    for wiersz in reversed(wiersze):  # BMP rows run bottom-up
        linia = bytearray()
        bity = bytearray(dlugosc_maski)
        for x, (r, g, b, a) in enumerate(wiersz):
            if a >= 128:
                f = a / 255.0
                piksel = [int(round(c * f + t * (1 - f))) for c, t in zip((r, g, b), tlo)]
                linia += bytes((piksel[2], piksel[1], piksel[0]))
            else:
                linia += b'\x00\x00\x00'
                bity[x // 8] |= 0x80 >> (x % 8)
        linia += bytes(dlugosc_xor - len(linia))
        xor += linia
        maska += bity
    obraz = (struct.pack('<IiiHHIIiiII', 40, w, h * 2, 1, 24, 0, len(xor) + len(maska), 0, 0, 0, 0)
             + bytes(xor) + bytes(maska))
    naglowek = struct.pack('<HHH', 0, 1, 1)
    wpis = struct.pack('<BBBBHHII', w % 256, h % 256, 0, 0, 1, 24, len(obraz), 6 + 16)
    return naglowek + wpis + obraz


# ----------------------------------------------------------------- icons ---

CIEMNY = kolor('2e3436')
BIALY = kolor('ffffff')


def ikona_add(p):
    p.rysuj(Suma(Prostokat(5.5, 1.0, 10.5, 15.0, 1.2), Prostokat(1.0, 5.5, 15.0, 10.5, 1.2)), kolor('2f7d1d'))
    p.rysuj(Suma(Prostokat(6.5, 2.0, 9.5, 14.0, 0.6), Prostokat(2.0, 6.5, 14.0, 9.5, 0.6)), kolor('5ec43a'))
    p.rysuj(Suma(Prostokat(7.0, 2.5, 8.2, 7.0), Prostokat(2.5, 7.0, 7.0, 8.0)), kolor('a8ec8c', 180))


def ikona_remove(p):
    p.rysuj(Prostokat(1.0, 5.5, 15.0, 10.5, 1.2), kolor('8f1414'))
    p.rysuj(Prostokat(2.0, 6.5, 14.0, 9.5, 0.6), kolor('e03a2f'))
    p.rysuj(Prostokat(2.5, 7.0, 13.5, 8.0), kolor('f7a09a', 170))


def ikona_exit(p):
    # Door in its frame, half open, with an arrow leading out.
    p.rysuj(Prostokat(1.0, 1.0, 10.0, 15.0, 0.5), kolor('5c3a1e'))
    p.rysuj(Prostokat(2.0, 2.0, 9.0, 15.0), kolor('f1e7d0'))
    p.rysuj(Wielokat([(2.0, 2.0), (6.5, 3.2), (6.5, 15.8), (2.0, 15.0)]), kolor('8f5a2b'))
    p.rysuj(Elipsa(5.6, 9.0, 0.6), kolor('f4d03f'))
    p.rysuj(Suma(Prostokat(7.5, 7.0, 12.0, 10.0), Wielokat([(11.5, 4.5), (15.5, 8.5), (11.5, 12.5)])), kolor('1f5e12'))
    p.rysuj(Suma(Prostokat(8.2, 7.7, 12.3, 9.3), Wielokat([(12.2, 6.1), (14.5, 8.5), (12.2, 10.9)])), kolor('58b530'))


def ikona_configure(p):
    p.rysuj(kolo_zebate(8, 8, 5.4, 7.6, 3.4, 2.0, 8), kolor('3c4245'))
    p.rysuj(kolo_zebate(8, 8, 4.5, 6.7, 2.2, 2.9, 8), kolor('a7b0b5'))
    p.rysuj(Luk(8, 8, 2.9, 3.9, 180, 270), kolor('e4e9ec'))


def ikona_help(p):
    p.rysuj(Elipsa(8, 8, 7.5), kolor('1c4f9c'))
    p.rysuj(Elipsa(8, 8, 6.6), kolor('3b7fd9'))
    p.rysuj(Luk(8, 8, 5.6, 6.6, 190, 260), kolor('8bb8f0', 200))
    p.rysuj(Luk(8, 6.0, 1.6, 3.2, 180, 90), BIALY)
    p.rysuj(Linia(8, 8.3, 8, 9.8, 1.6), BIALY)
    p.rysuj(Elipsa(8, 12.2, 1.05), BIALY)


def ikona_idea(p):
    # Light bulb: glass, neck, screw base and a few rays.
    p.rysuj(Suma(Elipsa(8, 6.5, 5.0), Wielokat([(4.6, 9.5), (11.4, 9.5), (10.2, 12.0), (5.8, 12.0)])), kolor('8a6d00'))
    p.rysuj(Suma(Elipsa(8, 6.5, 4.1), Wielokat([(5.2, 9.0), (10.8, 9.0), (9.6, 11.3), (6.4, 11.3)])), kolor('ffe14d'))
    p.rysuj(Elipsa(6.5, 5.0, 1.5), kolor('fffbe0', 220))
    p.rysuj(Prostokat(5.6, 11.6, 10.4, 14.6, 0.8), kolor('55595b'))
    p.rysuj(Suma(Linia(6.0, 12.6, 10.0, 12.6, 0.6), Linia(6.0, 13.7, 10.0, 13.7, 0.6)), kolor('c9cdd0'))
    p.rysuj(Prostokat(7.0, 14.4, 9.0, 15.6, 0.5), kolor('3a3d3f'))


def ikona_info(p):
    p.rysuj(Elipsa(8, 8, 7.5), kolor('1c4f9c'))
    p.rysuj(Elipsa(8, 8, 6.6), kolor('3b7fd9'))
    p.rysuj(Luk(8, 8, 5.6, 6.6, 190, 260), kolor('8bb8f0', 200))
    p.rysuj(Elipsa(8, 4.4, 1.2), BIALY)
    p.rysuj(Suma(Prostokat(7.0, 6.4, 9.0, 12.2), Prostokat(6.0, 6.4, 9.0, 7.4), Prostokat(5.8, 11.4, 10.2, 12.5)), BIALY)


def ikona_math_sum(p):
    punkty = [(12.5, 3.2), (12.5, 2.2), (3.5, 2.2), (8.6, 8.0), (3.5, 13.8), (12.5, 13.8), (12.5, 12.8)]
    # A light rim, so the dark sign stands out on a dark tab too.
    p.rysuj(lamana(punkty, 3.8), kolor('e4ecf8'))
    p.rysuj(lamana(punkty, 2.0), kolor('1d3f73'))
    p.rysuj(lamana([(11.8, 2.2), (4.3, 2.2)], 0.7), kolor('6d9be0'))


def ikona_kontact_todo(p):
    p.rysuj(Prostokat(2.0, 2.0, 14.0, 15.5, 1.2), kolor('6b4423'))
    p.rysuj(Prostokat(3.0, 3.0, 13.0, 14.5, 0.6), kolor('a8733f'))
    p.rysuj(Prostokat(4.0, 4.0, 12.0, 14.0), kolor('fdfdf8'))
    p.rysuj(Prostokat(5.0, 1.0, 11.0, 4.5, 0.9), kolor('6f777b'))
    p.rysuj(Prostokat(6.0, 1.8, 10.0, 3.7, 0.5), kolor('c6ccd0'))
    for y in (6.8, 9.3, 11.8):
        p.rysuj(lamana([(4.7, y - 0.2), (5.5, y + 0.6), (6.7, y - 0.9)], 0.8), kolor('2f8a1c'))
        p.rysuj(Linia(7.8, y, 11.0, y, 0.9), kolor('74797c'))


def ikona_fileexport(p):
    # Floppy disk with an arrow going out of it.
    p.rysuj(Wielokat([(1.0, 1.0), (10.0, 1.0), (12.0, 3.0), (12.0, 12.0), (1.0, 12.0)]), kolor('1b3d6d'))
    p.rysuj(Wielokat([(1.8, 1.8), (9.7, 1.8), (11.2, 3.3), (11.2, 11.2), (1.8, 11.2)]), kolor('3e74c2'))
    p.rysuj(Prostokat(3.5, 1.8, 9.0, 5.0), kolor('c7ccd1'))
    p.rysuj(Prostokat(7.0, 2.3, 8.2, 4.5), kolor('3e74c2'))
    p.rysuj(Prostokat(3.0, 7.0, 10.0, 11.2), kolor('f6f7f2'))
    p.rysuj(Suma(Linia(4.0, 8.5, 9.0, 8.5, 0.5), Linia(4.0, 10.0, 9.0, 10.0, 0.5)), kolor('9aa2a8'))
    p.rysuj(Suma(Prostokat(7.0, 10.6, 11.8, 14.4), Wielokat([(11.3, 8.2), (15.8, 12.5), (11.3, 16.8)])), kolor('1f5e12'))
    p.rysuj(Suma(Prostokat(7.8, 11.4, 12.3, 13.6), Wielokat([(12.1, 10.0), (14.6, 12.5), (12.1, 15.0)])), kolor('58b530'))


def ikona_frame_edit(p):
    p.rysuj(Prostokat(1.0, 2.0, 13.0, 14.0, 0.6), kolor('7a4a1c'))
    p.rysuj(Prostokat(2.0, 3.0, 12.0, 13.0), kolor('c48a4a'))
    p.rysuj(Prostokat(3.5, 4.5, 10.5, 11.5), kolor('e9f2fb'))
    # Pencil lying across the frame, point to the lower left.
    ux, uy = 1 / math.sqrt(2), -1 / math.sqrt(2)
    vx, vy = -uy, ux

    def punkt(t, s):
        return (4.0 + ux * t + vx * s, 12.0 + uy * t + vy * s)

    p.rysuj(Wielokat([punkt(0, 0), punkt(2.4, -1.5), punkt(13.2, -1.5), punkt(13.2, 1.5), punkt(2.4, 1.5)]), kolor('3a2c12'))
    p.rysuj(Wielokat([punkt(2.5, -1.0), punkt(10.6, -1.0), punkt(10.6, 1.0), punkt(2.5, 1.0)]), kolor('f2b321'))
    p.rysuj(Wielokat([punkt(0.5, 0), punkt(2.5, -1.0), punkt(2.5, 1.0)]), kolor('ecd3a8'))
    p.rysuj(Wielokat([punkt(0.3, 0), punkt(1.1, -0.45), punkt(1.1, 0.45)]), kolor('2e3436'))
    p.rysuj(Wielokat([punkt(10.8, -1.0), punkt(12.8, -1.0), punkt(12.8, 1.0), punkt(10.8, 1.0)]), kolor('e77b9a'))


def ikona_frame_formula(p):
    p.rysuj(Prostokat(1.0, 1.5, 15.0, 14.5, 0.6), kolor('7a4a1c'))
    p.rysuj(Prostokat(2.0, 2.5, 14.0, 13.5), kolor('c48a4a'))
    p.rysuj(Prostokat(3.2, 3.7, 12.8, 12.3), kolor('fbfbf3'))
    tusz = kolor('1d3f73')
    # An italic f ...
    p.rysuj(Suma(Linia(5.3, 11.3, 6.4, 6.0, 1.0),
                 Luk(8.0, 6.4, 1.1, 2.0, 195, 290),
                 Linia(4.6, 7.6, 7.6, 7.6, 0.8)), tusz)
    # ... and an x beside it.
    p.rysuj(Suma(Linia(8.2, 8.3, 11.6, 11.4, 1.0), Linia(11.6, 8.3, 8.2, 11.4, 1.0)), kolor('b3261e'))


def ikona_kontact_contacts(p):
    kontur = kolor('2b3a55')
    tulow = Przeciecie(Elipsa(8, 16.2, 6.6, 6.8), Prostokat(0, 0, 16, 15.5))
    p.rysuj(tulow, kontur)
    p.rysuj(Przeciecie(Elipsa(8, 16.2, 5.7, 5.9), Prostokat(0, 0, 16, 14.7)), kolor('4a78c2'))
    p.rysuj(Wielokat([(6.6, 10.0), (9.4, 10.0), (8.0, 12.6)]), kolor('f4f4f4'))
    p.rysuj(Elipsa(8, 5.4, 3.8, 4.0), kontur)
    p.rysuj(Elipsa(8, 5.4, 3.0, 3.2), kolor('f2c49b'))
    p.rysuj(Przeciecie(Elipsa(8, 5.0, 3.2, 3.4), Prostokat(0, 0, 16, 4.0)), kolor('6b3f1f'))


def ikona_player_time(p):
    p.rysuj(Elipsa(8, 8, 7.5), kolor('2e3436'))
    p.rysuj(Elipsa(8, 8, 6.5), kolor('fbfbfb'))
    p.rysuj(Luk(8, 8, 5.4, 6.5, 20, 110), kolor('c9d0d4'))
    znaczniki = []
    for k in range(12):
        a = math.radians(k * 30)
        dl = 1.3 if k % 3 == 0 else 0.7
        znaczniki.append(Linia(8 + math.cos(a) * (5.8 - dl), 8 + math.sin(a) * (5.8 - dl),
                               8 + math.cos(a) * 5.8, 8 + math.sin(a) * 5.8, 0.6 if k % 3 else 0.9))
    p.rysuj(Suma(*znaczniki), kolor('555a5d'))
    p.rysuj(Linia(8, 8, 8, 3.6, 1.1), kolor('2e3436'))
    p.rysuj(Linia(8, 8, 11.0, 9.7, 1.1), kolor('2e3436'))
    p.rysuj(Linia(8, 8, 5.2, 11.2, 0.5), kolor('c0392b'))
    p.rysuj(Elipsa(8, 8, 0.9), kolor('c0392b'))


def ikona_beer(p):
    # Beer mug on a 22-unit grid: glass, beer, foam and handle.
    szklo = kolor('6b4a10')
    p.rysuj(Suma(Luk(16.0, 12.5, 2.6, 4.6, 270, 90), Prostokat(2.5, 4.0, 16.5, 21.0, 1.5)), szklo)
    p.rysuj(Luk(16.0, 12.5, 3.4, 3.8, 270, 90), kolor('d9e2e6'))
    p.rysuj(Prostokat(3.5, 5.0, 15.5, 20.0, 1.0), kolor('f0a81c'))
    p.rysuj(Prostokat(4.8, 8.0, 6.2, 18.5, 0.7), kolor('ffd36b'))
    for x, y, r in ((8.0, 16.5, 0.6), (11.5, 13.0, 0.5), (9.5, 10.5, 0.45), (13.0, 17.5, 0.5)):
        p.rysuj(Elipsa(x, y, r), kolor('fff1c1', 220))
    piana = Suma(Prostokat(2.5, 4.0, 16.5, 7.0), Elipsa(4.3, 4.2, 2.6), Elipsa(8.3, 3.2, 2.9),
                 Elipsa(12.5, 3.6, 2.7), Elipsa(15.6, 4.8, 2.2), Elipsa(6.4, 7.5, 1.5), Elipsa(13.5, 7.8, 1.4))
    p.rysuj(piana, kolor('b5a88a'))
    piana_w = Suma(Prostokat(3.3, 4.8, 15.7, 6.4), Elipsa(4.3, 4.2, 1.8), Elipsa(8.3, 3.2, 2.1),
                   Elipsa(12.5, 3.6, 1.9), Elipsa(15.6, 4.8, 1.4), Elipsa(6.4, 7.5, 0.8), Elipsa(13.5, 7.8, 0.7))
    p.rysuj(piana_w, kolor('fffdf5'))


def kielich(p, szer, wys, wino_od):
    """Wine glass on a `szer` x `wys` grid: bowl, stem and foot, with the
    wine filled up to `wino_od` (a fraction of the bowl height)."""
    cx = szer / 2
    gora, dol_czaszy = wys * 0.03, wys * 0.47
    rx = szer * 0.46
    czasza = Suma(Przeciecie(Elipsa(cx, gora, rx, (dol_czaszy - gora) * 1.02), Prostokat(0, gora, szer, wys)))
    czasza_wew = Przeciecie(Elipsa(cx, gora, rx * 0.9, (dol_czaszy - gora) * 0.94), Prostokat(0, gora, szer, wys))
    noga = Prostokat(cx - szer * 0.045, dol_czaszy - wys * 0.02, cx + szer * 0.045, wys * 0.93)
    stopa = Elipsa(cx, wys * 0.94, szer * 0.4, wys * 0.035)
    kontur = kolor('55707a', 235)
    p.rysuj(Suma(czasza, noga, stopa), kontur)
    p.rysuj(czasza_wew, kolor('e3f1f6', 150))
    poziom = gora + (dol_czaszy - gora) * wino_od
    p.rysuj(Przeciecie(czasza_wew, Prostokat(0, poziom, szer, wys)), kolor('8e1230'))
    p.rysuj(Przeciecie(czasza_wew, Prostokat(0, poziom, szer, poziom + (dol_czaszy - gora) * 0.08)), kolor('c2254d'))
    p.rysuj(Elipsa(cx, wys * 0.94, szer * 0.33, wys * 0.018), kolor('cfe2e9', 200))
    # A gleam on the bowl.
    p.rysuj(Przeciecie(Elipsa(cx - rx * 0.45, gora + (dol_czaszy - gora) * 0.45, rx * 0.12, (dol_czaszy - gora) * 0.3),
                       czasza_wew), kolor('ffffff', 190))


def ikona_wine(p):
    kielich(p, 16, 16, 0.42)


def ikona_kieliszek_wina(p):
    kielich(p, 49, 128, 0.45)


def ikona_kelmarin_wine_bottle_1(p):
    butelka = Suma(Prostokat(9.0, 13.0, 23.0, 31.0, 2.0), Elipsa(16.0, 14.5, 7.0, 5.0), Prostokat(13.5, 3.0, 18.5, 13.0, 1.0))
    p.rysuj(butelka, kolor('10270f'))
    p.rysuj(Suma(Prostokat(10.0, 14.0, 22.0, 30.0, 1.5), Elipsa(16.0, 14.5, 6.0, 4.2), Prostokat(14.5, 4.0, 17.5, 13.0)),
            kolor('2f6a2a'))
    p.rysuj(Prostokat(11.3, 13.5, 12.8, 28.5, 0.7), kolor('6fb36a', 190))
    p.rysuj(Prostokat(13.2, 1.0, 18.8, 7.5, 0.8), kolor('6e0d1c'))
    p.rysuj(Prostokat(14.0, 1.7, 18.0, 6.8, 0.5), kolor('b81d35'))
    p.rysuj(Prostokat(10.0, 18.5, 22.0, 26.5, 0.5), kolor('f3e6c4'))
    p.rysuj(Elipsa(16.0, 21.5, 2.3, 1.6), kolor('8e1230'))
    p.rysuj(Linia(12.5, 24.8, 19.5, 24.8, 0.7), kolor('8a7a55'))


def ikona_kieliszek_wodki(p):
    # Small shot glass with a thick bottom.
    szklo = Wielokat([(7.0, 6.0), (25.0, 6.0), (22.6, 29.0), (9.4, 29.0)])
    p.rysuj(szklo, kolor('4f6a78'))
    wnetrze = Wielokat([(8.3, 7.0), (23.7, 7.0), (21.6, 24.5), (10.4, 24.5)])
    p.rysuj(wnetrze, kolor('eef7fb'))
    p.rysuj(Przeciecie(wnetrze, Prostokat(0, 11.0, 32, 32)), kolor('bfe1f2'))
    p.rysuj(Przeciecie(wnetrze, Prostokat(0, 11.0, 32, 12.2)), kolor('8cc6e4'))
    p.rysuj(Wielokat([(10.4, 25.0), (21.6, 25.0), (21.4, 28.0), (10.6, 28.0)]), kolor('9fbccb'))
    p.rysuj(Wielokat([(10.0, 8.0), (11.8, 8.0), (12.6, 23.5), (11.3, 23.5)]), kolor('ffffff', 200))


def ikona_wodka(p):
    # Clear vodka bottle with a blue label and a metal cap.
    butelka = Suma(Prostokat(9.0, 14.0, 23.0, 31.0, 2.0), Elipsa(16.0, 15.0, 7.0, 4.0), Prostokat(13.8, 4.0, 18.2, 14.0, 0.8))
    p.rysuj(butelka, kolor('4a6472'))
    p.rysuj(Suma(Prostokat(10.0, 15.0, 22.0, 30.0, 1.5), Elipsa(16.0, 15.0, 6.0, 3.2), Prostokat(14.8, 5.0, 17.2, 14.0)),
            kolor('e4f2f8'))
    p.rysuj(Prostokat(11.2, 15.0, 12.6, 29.0, 0.7), kolor('ffffff'))
    p.rysuj(Prostokat(13.0, 1.0, 19.0, 6.0, 0.8), kolor('5c6266'))
    p.rysuj(Prostokat(13.8, 1.7, 18.2, 5.3, 0.5), kolor('c8cdd0'))
    p.rysuj(Prostokat(10.0, 18.5, 22.0, 26.5, 0.4), kolor('1f4fa0'))
    p.rysuj(Prostokat(10.0, 20.7, 22.0, 22.2), kolor('e8c547'))
    p.rysuj(Linia(12.5, 24.4, 19.5, 24.4, 0.8), kolor('ffffff'))


def ikona_wyliczak(p):
    # The program: a calculator whose display shows the per-mille sign,
    # with a small wine glass standing beside its keys.
    p.rysuj(Prostokat(5.0, 2.0, 43.0, 46.0, 5.0), kolor('20282d'))
    p.rysuj(Prostokat(6.5, 3.5, 41.5, 44.5, 4.0), kolor('46535b'))
    p.rysuj(Prostokat(7.5, 4.0, 40.5, 9.0, 3.0), kolor('5e6f78'))
    p.rysuj(Prostokat(10.0, 7.0, 38.0, 19.0, 1.5), kolor('1b2a1e'))
    p.rysuj(Prostokat(11.0, 8.0, 37.0, 18.0, 1.0), kolor('bde0a6'))
    tusz = kolor('1d3320')
    # Per-mille sign: a small ring, a slash and two rings.
    p.rysuj(Suma(Luk(19.0, 10.8, 0.9, 1.9), Linia(24.3, 9.0, 18.2, 17.0, 1.3),
                 Luk(23.6, 15.2, 0.9, 1.9), Luk(28.6, 15.2, 0.9, 1.9)), tusz)
    klawisze = [(x, y) for y in (23.0, 30.0, 37.0) for x in (10.0, 18.0, 26.0)]
    for i, (x, y) in enumerate(klawisze):
        p.rysuj(Prostokat(x, y, x + 6.0, y + 5.0, 1.2), kolor('141a1d'))
        p.rysuj(Prostokat(x + 0.6, y + 0.4, x + 5.4, y + 4.2, 0.9),
                kolor('e76f51') if i == 8 else kolor('dfe4e7'))
    kielich_x, kielich_w = 33.0, 7.0
    p.rysuj(Prostokat(kielich_x - 0.5, 22.5, kielich_x + kielich_w + 0.5, 42.5, 1.2), kolor('141a1d'))
    p.rysuj(Prostokat(kielich_x, 23.0, kielich_x + kielich_w, 42.0, 0.9), kolor('f0c75e'))
    cx = kielich_x + kielich_w / 2
    czasza = Przeciecie(Elipsa(cx, 25.0, 2.9, 7.0), Prostokat(0, 25.0, 48, 48))
    p.rysuj(Suma(czasza, Prostokat(cx - 0.45, 31.0, cx + 0.45, 39.0), Elipsa(cx, 39.2, 2.6, 0.9)), kolor('6e0d1c'))
    p.rysuj(Przeciecie(Elipsa(cx, 25.0, 2.2, 6.2), Prostokat(0, 27.0, 48, 48)), kolor('c2254d'))


# Name, width, height, design grid, drawing, kind.
IKONY = [
    ('add.png', 16, 16, (16, 16), ikona_add, 'rgba'),
    ('beer.png', 22, 22, (22, 22), ikona_beer, 'rgba'),
    ('configure.png', 16, 16, (16, 16), ikona_configure, 'rgba'),
    ('exit.png', 16, 16, (16, 16), ikona_exit, 'rgba'),
    ('fileexport.png', 16, 16, (16, 16), ikona_fileexport, 'rgba'),
    ('frame_edit.png', 16, 16, (16, 16), ikona_frame_edit, 'rgba'),
    ('frame_formula.png', 16, 16, (16, 16), ikona_frame_formula, 'rgba'),
    ('help.png', 16, 16, (16, 16), ikona_help, 'rgba'),
    ('idea.png', 16, 16, (16, 16), ikona_idea, 'rgba'),
    ('info.png', 16, 16, (16, 16), ikona_info, 'rgba'),
    ('kelmarin_wine_bottle_1.png', 32, 32, (32, 32), ikona_kelmarin_wine_bottle_1, 'rgba'),
    ('kieliszek_wina.png', 49, 128, (49, 128), ikona_kieliszek_wina, 'rgba'),
    ('kieliszek_wodki.png', 32, 32, (32, 32), ikona_kieliszek_wodki, 'rgba'),
    ('kontact_contacts.png', 16, 16, (16, 16), ikona_kontact_contacts, 'rgba'),
    ('kontact_todo.png', 16, 16, (16, 16), ikona_kontact_todo, 'rgba'),
    ('math_sum.png', 16, 16, (16, 16), ikona_math_sum, 'rgba'),
    ('player_time.png', 16, 16, (16, 16), ikona_player_time, 'rgba'),
    ('remove.png', 16, 16, (16, 16), ikona_remove, 'rgba'),
    ('wine.png', 16, 16, (16, 16), ikona_wine, 'paleta'),
    ('wodka.png', 32, 32, (32, 32), ikona_wodka, 'rgba'),
    ('wyliczak.png', 48, 48, (48, 48), ikona_wyliczak, 'rgba'),
    ('wyliczak.ico', 48, 48, (48, 48), ikona_wyliczak, 'ico'),
]


# The sizes of the program's icon in the desktop's icon theme.
ROZMIARY_IKONY_PROGRAMU = (16, 22, 24, 32, 48, 64, 128, 256, 512)


def ikony_programu(katalog):
    for rozmiar in ROZMIARY_IKONY_PROGRAMU:
        probki = 6 if rozmiar <= 48 else 4 if rozmiar <= 128 else 2
        plotno = Plotno(rozmiar, rozmiar, 48, 48, probki=probki)
        ikona_wyliczak(plotno)
        podkatalog = os.path.join(katalog, f'{rozmiar}x{rozmiar}', 'apps')
        os.makedirs(podkatalog, exist_ok=True)
        with open(os.path.join(podkatalog, 'wyliczak.png'), 'wb') as plik:
            plik.write(png_rgba(plotno.piksele()))
        print(f'{rozmiar}x{rozmiar}/apps/wyliczak.png')
    svg = PlotnoSvg(48, 48)
    ikona_wyliczak(svg)
    os.makedirs(os.path.join(katalog, 'scalable', 'apps'), exist_ok=True)
    with open(os.path.join(katalog, 'scalable', 'apps', 'wyliczak.svg'), 'w', encoding='utf-8') as plik:
        plik.write(svg.tekst())
    print('scalable/apps/wyliczak.svg')


def main():
    projekt = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    katalog = sys.argv[1] if len(sys.argv) > 1 else os.path.join(projekt, 'src', 'form', 'grafika')
    katalog_ikon = sys.argv[2] if len(sys.argv) > 2 else os.path.join(projekt, 'dist', 'ikony')
    os.makedirs(katalog, exist_ok=True)
    zapisy = {'rgba': png_rgba, 'paleta': png_paleta, 'ico': ico_24bit}
    for nazwa, w, h, (gx, gy), rysunek, rodzaj in IKONY:
        plotno = Plotno(w, h, gx, gy, probki=6 if w * h <= 48 * 48 else 4)
        rysunek(plotno)
        with open(os.path.join(katalog, nazwa), 'wb') as plik:
            plik.write(zapisy[rodzaj](plotno.piksele()))
        print(nazwa)
    ikony_programu(katalog_ikon)


if __name__ == '__main__':
    main()
