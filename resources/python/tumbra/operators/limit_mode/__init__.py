"""Operators of Limit Mode."""
