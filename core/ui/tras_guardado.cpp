#include "core/ui/tras_guardado.h"

#include "core/db/conexion.h"
#include "core/db/fallas.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"

#include <QScopeGuard>

namespace morvel {

namespace {

struct PasoEnCurso {
    const PasoTrasGuardado* paso = nullptr;
    bool fallado = false;
};

PasoEnCurso*& paso_en_curso()
{
    static PasoEnCurso* p = nullptr;
    return p;
}

}  // namespace

QString mensaje_falla_tras_guardado(const PasoTrasGuardado& p, const QString& causa)
{
    QString m = QStringLiteral("El documento ") + p.documento.trimmed() + QStringLiteral(" quedó registrado, pero no se completó: ") +
                p.paso;
    if (const QString motivo = causa_sin_guardado(causa); !motivo.isEmpty())
        m += QStringLiteral("\r\n") + motivo;
    if (!p.despues.isEmpty())
        m += (m.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". ")) + p.despues;
    return m;
}

ResultadoPaso ejecutar_tras_guardado(const PasoTrasGuardado& p, const std::function<void()>& paso)
{
    PasoEnCurso este{&p, false};
    PasoEnCurso* const anterior = paso_en_curso();
    paso_en_curso() = &este;
    const auto devolver = qScopeGuard([&] { paso_en_curso() = anterior; });
    try {
        paso();
    } catch (const ErrorBD& e) {
        if (este.fallado)
            return ResultadoPaso::Fallado;
        ui().mensaje(TipoMensaje::Advertencia, sesion().titulo_advertencia, mensaje_falla_tras_guardado(p, e.mensaje()));
        return e.falla() == FallaBD::Programa ? ResultadoPaso::Rechazado : ResultadoPaso::Fallado;
    }
    return este.fallado ? ResultadoPaso::Fallado : ResultadoPaso::Hecho;
}

bool falla_tras_guardado()
{
    return paso_en_curso() && paso_en_curso()->fallado;
}

FueraDePasoTrasGuardado::FueraDePasoTrasGuardado() : anterior_(paso_en_curso())
{
    paso_en_curso() = nullptr;
}

FueraDePasoTrasGuardado::~FueraDePasoTrasGuardado()
{
    paso_en_curso() = static_cast<PasoEnCurso*>(anterior_);
}

bool mostrar_falla_tras_guardado(const QString& descripcion_error)
{
    PasoEnCurso* p = paso_en_curso();
    if (!p)
        return false;
    if (!p->fallado)
        ui().mensaje(TipoMensaje::Advertencia, sesion().titulo_advertencia, mensaje_falla_tras_guardado(*p->paso, descripcion_error));
    p->fallado = true;
    return true;
}

}  // namespace morvel
