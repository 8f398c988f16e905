"""Operators of Performance Mode."""
