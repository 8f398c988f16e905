"""Packed colours with another opacity."""


def with_alpha(color, opacity):
    """The packed 0xAABBGGRR colour with alpha set to `opacity` (0 to 1, clamped)."""
    return (color & 0x00FFFFFF) | (int(max(0.0, min(1.0, opacity)) * 255) << 24)
