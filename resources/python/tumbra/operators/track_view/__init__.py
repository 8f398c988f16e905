"""Operators of the track view: tracks, clips, copy and paste."""
