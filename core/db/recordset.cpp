#include "core/db/recordset.h"

#include "core/db/busqueda_texto.h"
#include "core/db/conexion.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QSqlField>
#include <QSqlError>
#include <cmath>

namespace morvel {

Recordset::Recordset() = default;
Recordset::~Recordset()
{
    soltar();
}

void Recordset::soltar()
{
    if (guardable_ && q_)
        Conexion::devolver_lectura(conexion_, sql_, std::move(q_));
    q_.reset();
    guardable_ = false;
}
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

void Recordset::abrir(const QString& sql, const QVariantList& valores, bool desplazable)
{
    abrir(sesion().conexion, sql, valores, desplazable);
}

void Recordset::abrir(Conexion& c, const QString& sql, const QVariantList& valores, bool desplazable)
{
    if (abierto_)
        throw ErrorBD(QStringLiteral("La operación no está permitida si el objeto está abierto."), sql);
    c.reabrir_si_perdida();
    if (!c.abierta())
        throw ErrorBD(QStringLiteral("La conexión con la base de datos no está abierta"), sql, true);
    c.comprobar_conflicto(sql);
    soltar();
    bool ok = false;
    if (c.es_sqlite())  // prepared once per connection and text (preparing costs about as much as a short read)
        q_ = c.tomar_lectura(sql, !valores.isEmpty(), ok);
    if (q_) {
        if (ok) {
            // a typed text no column can hold compares as Null, as on a server
            const QVariantList v = valores_comparables(sql, valores);
            for (int i = 0; i < v.size(); ++i)
                q_->bindValue(i, c.valor_para_enlazar(v[i]));
            ok = q_->exec();
        }
        if (ok) {
            conexion_ = c.nombre_;
            guardable_ = true;
        }
    } else {
        const auto leer = [&] {
            q_ = std::make_shared<QSqlQuery>(c.db());
            q_->setForwardOnly(true);
            // MariaDB: a typed text no column can hold compares as Null (finds nothing)
            // instead of making the server refuse the comparison
            const QString texto = valores.isEmpty() ? c.adaptar(sql) : c.con_valores(sql, valores_comparables(sql, valores));
            const EnvioServidor envio = c.enviar();
            return q_->exec(texto);
        };
        ok = leer();
        // A read outside a transaction that found the connection lost runs once more on a new one
        // (not when the server did not answer it: it would wait again).
        if (!ok && !c.en_transaccion() && c.marcar_si_perdida(q_->lastError()) && !c.sin_respuesta()) {
            const QSqlError e = q_->lastError();
            registrar_falla(c.backend(), e.nativeErrorCode(), e.databaseText(), sql);
            q_.reset();
            c.reabrir();
            ok = leer();
        }
    }
    if (!ok) {
        const QSqlError e = q_->lastError();
        q_.reset();
        c.lanzar(e, sql);
    }
    sql_ = sql;
    errores_ = c.es_sqlite() ? &c : nullptr;
    abierto_ = true;
    desplazable_ = desplazable;
    columnas_ = q_->record();
    indices_.clear();
    filas_.clear();
    if (desplazable_) {
        while (q_->next())
            filas_.push_back(q_->record());
        exigir_fin_de_filas();
        soltar();
        fila_ = 0;
        valido_ = !filas_.empty();
    } else {
        valido_ = q_->next();
        fila_ = valido_ ? 0 : -1;
        if (!valido_)
            exigir_fin_de_filas();
    }
}

void Recordset::exigir_fin_de_filas()
{
    if (!errores_ || !q_)
        return;
    const QSqlError e = q_->lastError();
    if (e.type() == QSqlError::NoError)
        return;
    Conexion& c = *errores_;
    const QString sql = sql_;
    cerrar();
    c.lanzar(e, sql);
}

void Recordset::cerrar()
{
    soltar();
    errores_ = nullptr;
    filas_.clear();
    columnas_ = QSqlRecord();
    indices_.clear();
    abierto_ = false;
    valido_ = false;
    fila_ = -1;
}

bool Recordset::eof() const
{
    return !abierto_ || !valido_;
}

void Recordset::siguiente()
{
    if (!abierto_ || !valido_)
        return;
    if (desplazable_) {
        ++fila_;
        valido_ = fila_ < static_cast<int>(filas_.size());
    } else {
        valido_ = q_->next();
        ++fila_;
        if (!valido_)
            exigir_fin_de_filas();
    }
}

void Recordset::primero()
{
    if (!desplazable_)
        throw ErrorBD(QStringLiteral("El conjunto de registros no admite volver al principio"));
    fila_ = 0;
    valido_ = !filas_.empty();
}

int Recordset::cantidad_filas() const
{
    return desplazable_ ? static_cast<int>(filas_.size()) : -1;
}

void Recordset::ir_a(int fila)
{
    if (!desplazable_)
        throw ErrorBD(QStringLiteral("El conjunto de registros no admite desplazarse"));
    fila_ = fila;
    valido_ = fila >= 0 && fila < static_cast<int>(filas_.size());
}

QString texto_elemento_no_encontrado(const QString& nombre)
{
    return QStringLiteral("No se encontró el elemento %1 en la colección.").arg(nombre);
}

QString texto_sin_registro_actual()
{
    return QStringLiteral("No hay registro actual: BOF o EOF es True, o el registro actual se eliminó.");
}

void Recordset::exigir_fila() const
{
    if (!abierto_ || !valido_)
        throw ErrorBD(texto_sin_registro_actual());
}

int Recordset::indice(const QString& nombre) const
{
    auto it = indices_.constFind(nombre);
    if (it != indices_.constEnd())
        return it.value();
    const int i = columnas_.indexOf(nombre);  // letter case ignored
    indices_.insert(nombre, i);
    return i;
}

QVariant Recordset::campo(const QString& nombre) const
{
    exigir_fila();
    const int i = indice(nombre);
    if (i < 0)
        throw ErrorBD(texto_elemento_no_encontrado(nombre));
    return desplazable_ ? filas_[fila_].value(i) : q_->value(i);
}

QVariant Recordset::campo(int indice) const
{
    exigir_fila();
    if (indice < 0 || indice >= columnas_.count())
        throw ErrorBD(texto_elemento_no_encontrado(QString::number(indice)));
    return desplazable_ ? filas_[fila_].value(indice) : q_->value(indice);
}

int Recordset::posicion_campo(const QString& nombre) const
{
    const int i = indice(nombre);
    if (i < 0)
        throw ErrorBD(texto_elemento_no_encontrado(nombre));
    return i;
}

int Recordset::posicion_campo(const char* nombre) const
{
    return posicion_campo(QString::fromUtf8(nombre));
}

bool Recordset::tiene_campo(const QString& nombre) const
{
    return indice(nombre) >= 0;
}

QMetaType Recordset::tipo_campo(const QString& nombre) const
{
    return columnas_.field(posicion_campo(nombre)).metaType();
}

int Recordset::cantidad_campos() const
{
    return columnas_.count();
}

QString Recordset::nombre_campo(int indice) const
{
    return columnas_.fieldName(indice);
}

QString Recordset::texto(const QString& nombre) const { return a_texto(campo(nombre)); }
int Recordset::entero(const QString& nombre) const { return a_entero(campo(nombre)); }
qlonglong Recordset::entero_largo(const QString& nombre) const { return a_entero_largo(campo(nombre)); }
double Recordset::doble(const QString& nombre) const { return a_doble(campo(nombre)); }
QDate Recordset::fecha(const QString& nombre) const { return a_fecha(campo(nombre)); }
QDateTime Recordset::fecha_hora(const QString& nombre) const { return a_fecha_hora(campo(nombre)); }

std::exception_ptr leer_hasta_falla(const std::function<void()>& leer)
{
    try {
        leer();
    } catch (const ErrorBD&) {
        return std::current_exception();
    }
    return {};
}

void cerrar_recordset(Recordset& rs)
{
    if (rs.abierto())
        rs.cerrar();
}

void cerrar_recordsets_formulario()
{
    cerrar_recordset(sesion().rs_formulario);
    cerrar_recordset(sesion().rs_formulario2);
    cerrar_recordset(sesion().rs_reporte);
}

int recordset_libre()
{
    auto& pool = sesion().pool_recordsets;
    if (pool.size() <= 1) {
        pool.resize(2);
        return 1;
    }
    for (size_t i = 0; i < pool.size(); ++i) {
        if (!pool[i])
            pool[i] = std::make_unique<Recordset>();
        if (!pool[i]->abierto())
            return static_cast<int>(i);
    }
    pool.emplace_back();
    return static_cast<int>(pool.size() - 1);
}

int consultar_entero(const QString& sql, const QVariantList& valores)
{
    Recordset& rs = sesion().rs_auxiliar;
    try {
        cerrar_recordset(rs);
        rs.abrir(sql, valores);
        int r = 0;
        if (!rs.eof())
            r = a_entero(rs.campo(0));
        rs.cerrar();
        return r;
    } catch (const ErrorBD& e) {
        cerrar_recordset(rs);
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

namespace {
int maximo_en(Recordset& rs, const QString& columna, const QString& tabla)
{
    cerrar_recordset(rs);
    rs.abrir(QStringLiteral("SELECT MAX(%1) AS proximo FROM %2").arg(columna, tabla));
    int r = 0;
    if (!rs.eof())
        r = a_entero(rs.campo(QStringLiteral("proximo")));
    rs.cerrar();
    return r;
}
}  // namespace

int maximo_campo_tabla(const QString& columna, const QString& tabla)
{
    Recordset rs;
    return maximo_en(rs, columna, tabla);
}

int maximo_valor_columna(const QString& columna, const QString& tabla)
{
    return maximo_en(sesion().rs_combos, columna, tabla);
}

QString nuevo_uuid()
{
    Recordset& rs = sesion().rs_general;
    try {
        cerrar_recordset(rs);
        rs.abrir(conexion().es_sqlite() ? QStringLiteral("Select uuid() as id")
                                        : QStringLiteral("Select uuid() as id from dual"));
        QString r;
        if (!rs.eof())
            r = a_texto(rs.campo(QStringLiteral("id")));
        rs.cerrar();
        return r;
    } catch (const ErrorBD&) {
        cerrar_recordset(rs);
        return {};
    }
}

bool existe_campo_recordset(const Recordset& rs, const QString& nombre)
{
    try {
        rs.campo(nombre);
        return true;
    } catch (const ErrorBD&) {
        return false;
    }
}

}  // namespace morvel
