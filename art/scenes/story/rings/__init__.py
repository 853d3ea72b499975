"""The ring ceremony."""
