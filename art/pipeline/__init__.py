"""The machinery of the asset build: finding modules, remembering renders, rendering."""
