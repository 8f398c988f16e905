"""Keyframe operators of animation clips."""
