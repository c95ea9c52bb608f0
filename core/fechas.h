// Dates, periods, fixed names and small text utilities.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class QDateEdit;

namespace morvel {

// The "H", "<" and ">" buttons beside two date pickers. A picker with no value is first set
// to today. modo 1: both today; 2: the month before desde's month; 3: the month after it.
void ajustar_rango_fechas(std::optional<QDate>& desde, std::optional<QDate>& hasta, int modo);
void ajustar_rango_fechas(QDateEdit* desde, QDateEdit* hasta, int modo);

// A date typed by the user, read whole as day/month/year: "31/12/2026", "31-12-2026", "31.12.2026",
// "1/2/2026", "31122026" (eight digits) or "311226" (six: the year in this century); a two-digit
// year after separators is a year of this century too. Blanks around the text are ignored. An
// impossible date (31/02/2026), an incomplete one or any other text gives no date.
std::optional<QDate> leer_fecha_escrita(const QString& texto);

// "Años 04 Meses 01 Dias 15 Trabajados " from the hiring date to the end date.
QString tiempo_servicio_texto(const QDate& desde, const QDate& hasta);
// Whole years from desde to hasta, as text.
QString calcular_anios_cumplidos(const QDate& desde, const QDate& hasta);
// Total interest of a loan repaid in `cuotas` equal monthly instalments at `tasa` percent a
// year; rounded to two decimals, halves to even. 0 for cuotas below 1.
double total_intereses_prestamo(double tasa, int cuotas, double monto);

QString nombre_dia_semana(int dia);        // 1 "Domingo" .. 7 "Sabado"
QString nombre_mes(int mes);               // 1 "Enero" .. 12 "Diciembre"
QString nombre_frecuencia_mantenimiento(int frecuencia);
QString nombre_categoria_agenda(int categoria);
QString nombre_repeticion_agenda(int repeticion);
QString obtener_nombre_tipo_agenda(int tipo);

// A name followed by the same name in parentheses comes back once; any other text unchanged.
QString quitar_nombre_repetido(const QString& nombre);
// Position (from 1) of the last occurrence of buscado in texto, letter case ignored; 0 if none.
double ultima_posicion_texto(const QString& texto, const QString& buscado);
// Lets the user interface handle pending events while the page control reports that it is busy
// (`ocupado`), with no time limit; returns once it is not busy.
void esperar_navegador(const std::function<bool()>& ocupado);
// Downloads url into the file archivo; true on success.
bool descargar_url_archivo(const QString& url, const QString& archivo);

}  // namespace morvel
