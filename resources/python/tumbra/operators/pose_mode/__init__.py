"""Playing instruments on markers in Live and Performance Mode."""
