"""Reads the 8-bit RGB pictures the library writes as PNG, and writes the tests' own: enough of
the format to look at them."""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _unfilter(kind, row, previous, stride):
    out = bytearray(row)
    for i in range(len(out)):
        left = out[i - stride] if i >= stride else 0
        up = previous[i]
        corner = previous[i - stride] if i >= stride else 0
        predictor = (0, left, up, (left + up) // 2, _paeth(left, up, corner))[kind]
        out[i] = (out[i] + predictor) & 0xFF
    return out


def decode(data):
    """(width, height, rows): each row a bytes object of RGB triples, from the top."""
    assert data[:8] == SIGNATURE, "not a PNG"
    position, compressed, header = 8, b"", None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
    width, height, depth, colour, _, _, interlace = header
    assert (depth, colour, interlace) == (8, 2, 0), "only 8-bit RGB without interlacing"
    raw, stride = zlib.decompress(compressed), 3
    size = width * stride
    rows, previous = [], bytes(size)
    for y in range(height):
        start = y * (size + 1)
        previous = bytes(_unfilter(raw[start], raw[start + 1:start + 1 + size], previous, stride))
        rows.append(previous)
    return width, height, rows


def pixel(rows, x, y):
    return tuple(rows[y][3 * x:3 * x + 3])


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def encode(width, height, rgb):
    """A PNG of 8-bit RGB bytes, rows from the top, each row unfiltered."""
    size = width * 3
    raw = b"".join(b"\0" + rgb[y * size:(y + 1) * size] for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(raw)) + _chunk(b"IEND", b"")
