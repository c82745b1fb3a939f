#!/usr/bin/env python3
"""Draws the program's icons and logo as small PNG files (no dependencies).

Run from the repository root: python3 scripts/make-icons.py
The files go to src/app/resources/Icons/.
"""
import os
import struct
import zlib

OUT = os.path.join("src", "app", "resources", "Icons")


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0, 0, 0, 0)] * w for _ in range(h)]

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c, t=2):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            x = x0 + (x1 - x0) * i / n
            y = y0 + (y1 - y0) * i / n
            self.rect(int(x - t / 2), int(y - t / 2), int(x + t / 2) + 1, int(y + t / 2) + 1, c)

    def disc(self, cx, cy, r, c):
        for y in range(self.h):
            for x in range(self.w):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.px[y][x] = c

    def save(self, name):
        raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in self.px)
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(png)


ORANGE = (230, 126, 34, 255)
GREY = (90, 98, 110, 255)
BLUE = (41, 128, 185, 255)
GREEN = (39, 174, 96, 255)
YELLOW = (241, 196, 15, 255)
WHITE = (250, 250, 250, 255)
RED = (192, 57, 43, 255)


def scaffold(c, x0, y0, w, h, bays, storeys, post=GREY, brace=ORANGE, t=2):
    for i in range(bays + 1):
        x = x0 + w * i // bays
        c.line(x, y0, x, y0 + h, post, t)
    for k in range(storeys + 1):
        y = y0 + h * k // storeys
        c.line(x0, y, x0 + w, y, post, t)
    for i in range(bays):
        for k in range(storeys):
            xa, xb = x0 + w * i // bays, x0 + w * (i + 1) // bays
            ya, yb = y0 + h * k // storeys, y0 + h * (k + 1) // storeys
            c.line(xa, yb, xb, ya, brace, t)


def main():
    os.makedirs(OUT, exist_ok=True)
    c = Canvas(32, 32); c.rect(7, 3, 25, 29, WHITE); c.rect(7, 3, 25, 5, GREY); c.rect(7, 27, 25, 29, GREY)
    c.rect(7, 3, 9, 29, GREY); c.rect(23, 3, 25, 29, GREY); c.rect(19, 19, 29, 23, GREEN); c.rect(22, 16, 26, 26, GREEN)
    c.save("New_Project.png")
    c = Canvas(32, 32); c.rect(3, 8, 14, 12, YELLOW); c.rect(3, 11, 29, 27, YELLOW); c.rect(3, 26, 29, 28, GREY)
    c.save("Open_Project.png")
    c = Canvas(32, 32); c.rect(4, 4, 28, 28, BLUE); c.rect(9, 4, 23, 12, WHITE); c.rect(8, 17, 24, 28, WHITE)
    c.save("Save_Project.png")
    c = Canvas(32, 32); c.line(8, 14, 24, 14, BLUE, 3); c.line(24, 14, 24, 25, BLUE, 3)
    c.line(8, 14, 14, 8, BLUE, 3); c.line(8, 14, 14, 20, BLUE, 3)
    c.save("Undo_Project.png")
    c = Canvas(32, 32); c.line(8, 14, 24, 14, BLUE, 3); c.line(8, 14, 8, 25, BLUE, 3)
    c.line(24, 14, 18, 8, BLUE, 3); c.line(24, 14, 18, 20, BLUE, 3)
    c.save("Edit_Project.png")
    c = Canvas(32, 32); scaffold(c, 4, 6, 16, 22, 2, 2); c.line(20, 20, 24, 26, GREEN, 3); c.line(24, 26, 30, 10, GREEN, 3)
    c.save("Analysis_Project.png")
    c = Canvas(32, 32); c.rect(7, 15, 25, 29, YELLOW); c.rect(9, 5, 12, 15, GREY); c.rect(9, 4, 21, 7, GREY)
    c.rect(18, 4, 21, 10, GREY); c.rect(15, 19, 17, 25, GREY)
    c.save("Unlock_Project.png")
    c = Canvas(32, 32); c.disc(16, 16, 13, BLUE); c.rect(14, 14, 18, 25, WHITE); c.rect(14, 8, 18, 12, WHITE)
    c.save("Info_Project.png")
    c = Canvas(32, 32); scaffold(c, 3, 3, 26, 26, 2, 3, t=2)
    c.save("Main_Project.png")
    c = Canvas(200, 80); c.rect(0, 0, 200, 80, WHITE); scaffold(c, 10, 8, 64, 64, 2, 3, t=3)
    c.rect(86, 30, 190, 36, ORANGE); c.rect(86, 44, 160, 50, GREY); c.rect(86, 58, 176, 64, GREY)
    c.save("Logo.png")


if __name__ == "__main__":
    main()
