# The settings file the form's defaults write: a man, the party from 00:00 of
# day 1. Sourced.

# ustawienia_formularza [WEIGHT [FONT-SIZE]]: prints it with this weight in kg
# (default 70) and program font size (default 10).
ustawienia_formularza() {
    cat <<KONIEC
wersja = 0.8.0
plec = m
masa = ${1:-70}
wzrost = 175
usuwanie_stale = 0.120000
kraj = 27
smierc = 4.000000
objetosc = 500
zawartosc = 5.600000
czcionka_programu_wielkosc = ${2:-10}
czcionka_wynikow_wielkosc = 12
co_ile_minut_wynik = 20
usuwanie_zmienne = 10.000000
model_usuwania = staly
poczatek_picia = 0.000000
uwzgledniac_bmi = n
czas_miedzy_kieliszkami = 10
KONIEC
}
