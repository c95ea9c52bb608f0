#include "core/fechas.h"

#include "core/entorno.h"
#include "core/numeros.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>
#include <cmath>

namespace morvel {

std::optional<QDate> leer_fecha_escrita(const QString& texto)
{
    static const QRegularExpression separado(QStringLiteral("^(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{4}|\\d{2})$"));
    static const QRegularExpression seguido(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4}|\\d{2})$"));
    const QString t = texto.trimmed();
    int dia = 0, mes = 0, anio = 0;
    if (const auto m = separado.match(t); m.hasMatch()) {
        dia = m.captured(1).toInt();
        mes = m.captured(3).toInt();
        anio = m.captured(4).toInt() + (m.capturedLength(4) == 2 ? 2000 : 0);
    } else if (const auto m = seguido.match(t); m.hasMatch()) {
        dia = m.captured(1).toInt();
        mes = m.captured(2).toInt();
        anio = m.captured(3).toInt() + (m.capturedLength(3) == 2 ? 2000 : 0);
    } else {
        return std::nullopt;
    }
    const QDate d(anio, mes, dia);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

void ajustar_rango_fechas(std::optional<QDate>& desde, std::optional<QDate>& hasta, int modo)
{
    if (!desde || !desde->isValid())
        desde = hoy();
    if (!hasta || !hasta->isValid())
        hasta = hoy();
    switch (modo) {
    case 1:
        desde = hoy();
        hasta = desde;
        break;
    case 2: {
        const QDate d = desde->addMonths(-1);
        desde = QDate(d.year(), d.month(), 1);
        hasta = QDate(d.year(), d.month(), d.daysInMonth());
        break;
    }
    case 3: {
        const QDate d = QDate(desde->year(), desde->month(), 1).addMonths(1);
        desde = d;
        hasta = QDate(d.year(), d.month(), d.daysInMonth());
        break;
    }
    default:
        break;
    }
}

void ajustar_rango_fechas(QDateEdit* desde, QDateEdit* hasta, int modo)
{
    std::optional<QDate> d, h;
    if (desde && desde->date() != desde->minimumDate())
        d = desde->date();
    if (hasta && hasta->date() != hasta->minimumDate())
        h = hasta->date();
    ajustar_rango_fechas(d, h, modo);
    if (desde)
        desde->setDate(*d);
    if (hasta)
        hasta->setDate(*h);
}

QString tiempo_servicio_texto(const QDate& desde, const QDate& hasta)
{
    int dias = hasta.day() - desde.day();
    int meses = hasta.month() - desde.month();
    int anios = hasta.year() - desde.year();
    if (dias < 0) {
        dias = (desde.daysInMonth() - desde.day()) + hasta.day();
        --meses;
    }
    if (meses < 0) {
        meses += 12;
        --anios;
    }
    auto dos = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("Años ") + dos(anios) + QStringLiteral(" Meses ") + dos(meses) + QStringLiteral(" Dias ") +
           dos(dias) + QStringLiteral(" Trabajados ");
}

QString calcular_anios_cumplidos(const QDate& desde, const QDate& hasta)
{
    int anios = hasta.year() - desde.year();
    int meses = hasta.month() - desde.month();
    if (hasta.day() < desde.day())
        --meses;
    if (meses < 0)
        --anios;
    return QString::number(anios);
}

double total_intereses_prestamo(double tasa, int cuotas, double monto)
{
    if (cuotas <= 0)
        return 0;
    const double r = tasa / 100.0 / 12.0;
    if (r == 0)
        return 0;
    // The interest parts of the instalments add up to the instalments less the principal.
    const double cuota = monto * r / (1.0 - std::pow(1.0 + r, -cuotas));
    double total = 0;
    double saldo = monto;
    for (int k = 1; k <= cuotas; ++k) {
        const double interes = saldo * r;
        total += interes;
        saldo -= cuota - interes;
    }
    return redondear(total, 2);
}

namespace {
QString de_lista(int i, std::initializer_list<const char*> nombres, int primero)
{
    const int k = i - primero;
    if (k < 0 || k >= static_cast<int>(nombres.size()))
        return {};
    return QString::fromUtf8(*(nombres.begin() + k));
}
}  // namespace

QString nombre_dia_semana(int dia)
{
    return de_lista(dia, {"Domingo", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado"}, 1);
}

QString nombre_mes(int mes)
{
    return de_lista(mes, {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre",
                          "Octubre", "Noviembre", "Diciembre"}, 1);
}

QString nombre_frecuencia_mantenimiento(int frecuencia)
{
    return de_lista(frecuencia, {"Mensual", "Bi-Mensual", "Trimeste", "Cuatro meses", "Cinco meses", "Semestre",
                                 "Anual"}, 1);
}

QString nombre_categoria_agenda(int categoria)
{
    return de_lista(categoria, {"Ninguna", "Importante", "Negocios", "Personal", "Debe Hacerse", "Viajes"}, 0);
}

QString nombre_repeticion_agenda(int repeticion)
{
    return de_lista(repeticion, {"Una Sola Vez", "Dia", "Semana", "Quincena", "Mes"}, 0);
}

QString obtener_nombre_tipo_agenda(int tipo)
{
    if (tipo == 1)
        return QStringLiteral("Obligaciones");
    if (tipo == 2)
        return QStringLiteral("Cita");
    return QStringLiteral("Tarea");
}

QString quitar_nombre_repetido(const QString& nombre)
{
    const int p = nombre.indexOf(QLatin1Char('('));
    if (p < 0)
        return nombre;
    auto limpiar = [](QString s) {
        s.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        return s.trimmed();
    };
    const QString antes = limpiar(nombre.left(p));
    const QString despues = limpiar(nombre.mid(p));
    return antes == despues ? despues : nombre;
}

double ultima_posicion_texto(const QString& texto, const QString& buscado)
{
    if (buscado.isEmpty())
        return 0;
    int ultima = -1;
    int desde = 0;
    for (;;) {
        const int p = texto.indexOf(buscado, desde, Qt::CaseInsensitive);
        if (p < 0)
            break;
        ultima = p;
        desde = p + 1;
    }
    return ultima + 1;
}

void esperar_navegador(const std::function<bool()>& ocupado)
{
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    } while (ocupado && ocupado());
}

bool descargar_url_archivo(const QString& url, const QString& archivo)
{
    QNetworkAccessManager red;
    QNetworkRequest peticion{QUrl(url)};
    peticion.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* r = red.get(peticion);
    QEventLoop bucle;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, r, &QNetworkReply::abort);
    QObject::connect(r, &QNetworkReply::finished, &bucle, &QEventLoop::quit);
    limite.start(60000);
    bucle.exec();
    const bool ok = r->error() == QNetworkReply::NoError;
    const QByteArray datos = ok ? r->readAll() : QByteArray();
    r->deleteLater();
    if (!ok)
        return false;
    QSaveFile f(archivo);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(datos);
    return f.commit();
}

}  // namespace morvel
